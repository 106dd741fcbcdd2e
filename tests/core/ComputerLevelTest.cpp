/*
 * Pins which computer opponent each AI number stands for, including numbers outside 0 to 5, which
 * get the strongest one.
 */
#include <gtest/gtest.h>

#include <utility>

#include "levels/ComputerLevel.h"

namespace hexaflip {
namespace {

TEST(ComputerLevelTest, TableOfComputerLevels) {
    using D = DifficultyLevel;
    // The flag is useMinimax. Difficulty does not rise with the number: 2 is Easy with minimax, 1
    // Normal without.
    const std::pair<int, ComputerOpponent> table[] = {
        {0, {D::Easy, false}},      {1, {D::Normal, false}}, {2, {D::Easy, true}},
        {3, {D::Hard, false}},      {4, {D::Normal, true}},  {5, {D::Hard, true}},
        {7, {D::Hard, true}},       {10, {D::Hard, true}},   {-1, {D::Hard, true}},
        {1 << 30, {D::Hard, true}},
    };
    for (const auto& [aiLevel, opponent] : table) {
        EXPECT_EQ(OpponentForAiLevel(aiLevel), opponent) << "AI " << aiLevel;
    }
}

}  // namespace
}  // namespace hexaflip

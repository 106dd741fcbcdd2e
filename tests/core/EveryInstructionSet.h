#pragma once

#include <gtest/gtest.h>

#include "ai/BitSearch.h"

namespace hexaflip::testing_search {

// Runs `check` with every instruction set the search is built for and this processor has,
// the default one last, so the default stays in force afterwards.
template <class Check>
void WithEveryInstructionSet(Check check) {
    for (const SearchInstructions instructions : AvailableSearchInstructions()) {
        SCOPED_TRACE(instructions == SearchInstructions::Baseline ? "baseline" : "popcount");
        UseSearchInstructions(instructions);
        check();
    }
}

}  // namespace hexaflip::testing_search

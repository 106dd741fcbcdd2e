/*
 * Picks a move by scoring each legal one on the unchanged board, without looking at replies.
 * FindBestMove collects the candidates, shuffles them so that equal scores fall in random order,
 * and keeps the best according to the difficulty. Score reads the object's own grid, which no
 * method here alters.
 */
#include "ai/AiPlayerSimple.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ai/MillisecondSeed.h"
#include "board/BoardGeometry.h"

namespace hexaflip {

AiPlayerSimple::AiPlayerSimple(CellType side, DifficultyLevel level, const CellGrid& grid, int seed)
    : player(side),
      difficultyLevel(level),
      cellGrid(grid),
      boardSizeX(grid.SizeX()),
      boardSizeY(grid.SizeY()),
      rand(seed != 0 ? seed : MillisecondSeed()) {
    if (player != CellType::Player1 && player != CellType::Player2) {
        throw std::invalid_argument("AiPlayerSimple: the side must be Player1 or Player2");
    }
}

// Counted on the board before the move.
int AiPlayerSimple::Score(int x, int y, int tx, int ty, CellType opponent) const {
    // A clone that captures two pieces scores 1 + 2 = 3. At Hard, a jump that captures two but has
    // one own piece near the source and adjacent to the destination scores 2 - 1 = 1.
    int score = IsCloneOffset(tx - x, ty - y) ? 1 : 0;
    if (difficultyLevel == DifficultyLevel::Hard && IsJumpOffset(tx - x, ty - y)) {
        // Jumping away leaves a hole beside the player's own pieces next to both cells.
        for (int u = std::max(0, x - 1); u <= std::min(boardSizeX - 1, x + 1); ++u) {
            for (int v = std::max(0, y - 2); v <= std::min(boardSizeY - 1, y + 2); ++v) {
                if (Holds(u, v, player) && (u != x || v != y) && IsCloneOffset(u - tx, v - ty)) {
                    --score;
                }
            }
        }
    }
    // The ranges are clamped to the board because this grid is read by plain coordinates, without
    // the border of blockers that AiBoard adds.
    for (int u = std::max(0, tx - 1); u <= std::min(boardSizeX - 1, tx + 1); ++u) {
        for (int v = std::max(0, ty - 2); v <= std::min(boardSizeY - 1, ty + 2); ++v) {
            if (Holds(u, v, opponent) && IsCloneOffset(u - tx, v - ty)) {
                ++score;
            }
        }
    }
    return score;
}

PlayerMove AiPlayerSimple::FindBestMove() {
    const CellType opponent = General::GetOpponent(player);
    std::vector<Candidate> candidates;
    for (int y = 0; y < boardSizeY; ++y) {
        for (int x = 0; x < boardSizeX; ++x) {
            if (!Holds(x, y, player)) {
                continue;
            }
            for (int ty = std::max(0, y - 4); ty <= std::min(boardSizeY - 1, y + 4); ++ty) {
                for (int tx = std::max(0, x - 2); tx <= std::min(boardSizeX - 1, x + 2); ++tx) {
                    if (InReachBox(tx - x, ty - y) && Holds(tx, ty, CellType::Empty)) {
                        candidates.push_back({Score(x, y, tx, ty, opponent), x, y, tx, ty});
                    }
                }
            }
        }
    }
    scoredMoves = static_cast<int>(candidates.size());

    PlayerMove move;
    move.SetMove(0, 0, 0, 0);
    if (candidates.empty()) {
        return move;
    }
    // The draw's upper end is n - 2, so the last entry is never drawn as a partner.
    const int n = static_cast<int>(candidates.size());
    for (int k = 0; k < n; ++k) {
        std::swap(candidates[k], candidates[rand.Range(n - 1)]);
    }

    // Lower than any score: the penalty loop covers at most 15 cells, so the first candidate is
    // always taken and choice is set.
    int best = -255;
    const Candidate* choice = nullptr;
    for (const Candidate& candidate : candidates) {
        // Only a strictly higher score replaces the choice, so the earliest of equal candidates in
        // the shuffled list wins.
        if (candidate.score <= best) {
            continue;
        }
        // At Easy a better candidate is taken only on one of four draw results, so a weaker
        // earlier one often stays.
        if (difficultyLevel == DifficultyLevel::Easy && choice != nullptr && rand.Range(4) != 1) {
            continue;
        }
        choice = &candidate;
        best = candidate.score;
    }
    move.SetMove(choice->sourceX, choice->sourceY, choice->destinationX, choice->destinationY);
    return move;
}

}  // namespace hexaflip

/*
 * Chooses between two builds of one bitboard search and passes the call on. BitSearch derives a
 * layout from the board's size, turns the player into a side index and runs the build named by a
 * setting shared through ChosenInstructions. That setting starts as the last entry of
 * AvailableSearchInstructions, and UseSearchInstructions overwrites it.
 */
#include "ai/BitSearch.h"

namespace hexaflip {

namespace bit_search_baseline {
int Run(const AiBoard& board, const BitLayout& layout, const SearchControl& control, int depth,
        PlayerMove* move, int alpha, int beta, int side);
}
namespace bit_search_popcount {
int Run(const AiBoard& board, const BitLayout& layout, const SearchControl& control, int depth,
        PlayerMove* move, int alpha, int beta, int side);
}

namespace {

// True needs both a build made with HEXAFLIP_POPCOUNT_BUILD and a processor that reports popcnt;
// otherwise only the baseline is offered.
bool ProcessorCountsBits() {
#if defined(HEXAFLIP_POPCOUNT_BUILD) && (defined(__x86_64__) || defined(__i386__)) && \
    defined(__GNUC__)
    __builtin_cpu_init();  // harmless when the start-up code has run it already
    return __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

SearchInstructions& ChosenInstructions() {
    // Initialised on the first call only. The list holds at least Baseline and its widest entry
    // stands last, so back() is valid.
    static SearchInstructions chosen = AvailableSearchInstructions().back();
    return chosen;
}

}  // namespace

std::optional<BitLayout> BitLayout::For(int sizeX, int sizeY) {
    if (sizeX < 1 || sizeY < 1) {
        return std::nullopt;
    }
    const int stride = (sizeY + 4) | 1;
    // The longest step, a jump of two columns, stride + 1 bits, must stay shorter than a word.
    if (stride > 62) {
        return std::nullopt;
    }
    // A 9 by 17 board has stride 21, so it needs (9 * 21 + 1) / 2 = 95 bits, which take two words.
    const BitLayout layout{sizeX, sizeY, stride, (sizeX * stride + 1) / 2};
    if (layout.Words() > MAX_WORDS) {
        return std::nullopt;
    }
    return layout;
}

std::vector<SearchInstructions> AvailableSearchInstructions() {
    std::vector<SearchInstructions> available{SearchInstructions::Baseline};
    if (ProcessorCountsBits()) {
        available.push_back(SearchInstructions::Popcount);
    }
    return available;
}

void UseSearchInstructions(SearchInstructions instructions) {
    ChosenInstructions() = instructions;
}

std::optional<int> BitSearch(const AiBoard& board, const SearchControl& control, int depth,
                             PlayerMove* move, int alpha, int beta, CellType player) {
    const std::optional<BitLayout> layout = BitLayout::For(board.SizeX(), board.SizeY());
    // A player value other than the two sides has no index in the search, so it also yields
    // nothing.
    if (!layout || (player != CellType::Player1 && player != CellType::Player2)) {
        return std::nullopt;
    }
    const int side = player == CellType::Player1 ? 0 : 1;
    if (ChosenInstructions() == SearchInstructions::Popcount) {
        return bit_search_popcount::Run(board, *layout, control, depth, move, alpha, beta, side);
    }
    return bit_search_baseline::Run(board, *layout, control, depth, move, alpha, beta, side);
}

}  // namespace hexaflip

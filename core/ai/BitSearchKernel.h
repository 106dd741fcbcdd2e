// The bitboard search, written once and compiled once per instruction set: the file that includes
// it names a namespace of its own in BIT_SEARCH_NAMESPACE, so no inline function of one build can
// stand in for the other's at link time.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ai/BitSearch.h"
#include "board/BoardGeometry.h"

#ifndef BIT_SEARCH_NAMESPACE
#error "BIT_SEARCH_NAMESPACE names the instruction set of this build"
#endif

namespace hexaflip::BIT_SEARCH_NAMESPACE {

// The compiler's own forms, expanded in place with this build's instructions.
inline int PopCount(uint64_t v) {
#if defined(__GNUC__)
    return __builtin_popcountll(v);
#else
    return std::popcount(v);
#endif
}

inline int LowestBit(uint64_t v) {
#if defined(__GNUC__)
    return __builtin_ctzll(v);
#else
    return std::countr_zero(v);
#endif
}

inline int HighestBit(uint64_t v) {
#if defined(__GNUC__)
    return 63 - __builtin_clzll(v);
#else
    return 63 - std::countl_zero(v);
#endif
}

template <int W>
struct Bits {
    uint64_t w[W] = {};

    static Bits Ones() {
        Bits r;
        for (int i = 0; i < W; ++i) {
            r.w[i] = ~uint64_t{0};
        }
        return r;
    }
    friend Bits operator&(Bits a, const Bits& b) {
        for (int i = 0; i < W; ++i) {
            a.w[i] &= b.w[i];
        }
        return a;
    }
    friend Bits operator|(Bits a, const Bits& b) {
        for (int i = 0; i < W; ++i) {
            a.w[i] |= b.w[i];
        }
        return a;
    }
    friend Bits operator^(Bits a, const Bits& b) {
        for (int i = 0; i < W; ++i) {
            a.w[i] ^= b.w[i];
        }
        return a;
    }
    Bits& operator^=(const Bits& b) { return *this = *this ^ b; }
    // Bits 0 ... bit.
    static Bits UpTo(int bit) {
        Bits r;
        const int word = bit >> 6;
        for (int i = 0; i < word; ++i) {
            r.w[i] = ~uint64_t{0};
        }
        r.w[word] = ~uint64_t{0} >> (63 - (bit & 63));
        return r;
    }
    // The lowest set bit; some bit must be set.
    int Lowest() const {
        for (int i = 0; i + 1 < W; ++i) {
            if (w[i] != 0) {
                return i * 64 + LowestBit(w[i]);
            }
        }
        return (W - 1) * 64 + LowestBit(w[W - 1]);
    }
    bool Any() const {
        uint64_t any = 0;
        for (int i = 0; i < W; ++i) {
            any |= w[i];
        }
        return any != 0;
    }
    bool Test(int bit) const { return ((w[bit >> 6] >> (bit & 63)) & 1) != 0; }
    void Flip(int bit) { w[bit >> 6] ^= uint64_t{1} << (bit & 63); }
    int Count() const {
        int count = 0;
        for (int i = 0; i < W; ++i) {
            count += PopCount(w[i]);
        }
        return count;
    }
    // Bit e of the result is bit e + k of this one (0 < k < 64).
    Bits Down(int k) const {
        Bits r;
        for (int i = 0; i < W; ++i) {
            r.w[i] = w[i] >> k;
            if (i + 1 < W) {
                r.w[i] |= w[i + 1] << (64 - k);
            }
        }
        return r;
    }
    // Bit e of the result is bit e - k of this one (0 < k < 64).
    Bits Up(int k) const {
        Bits r;
        for (int i = 0; i < W; ++i) {
            r.w[i] = w[i] << k;
            if (i > 0) {
                r.w[i] |= w[i - 1] >> (64 - k);
            }
        }
        return r;
    }
    // `length` bits from bit `start` on, as one number (length < 64).
    uint64_t Extract(int start, int length) const {
        const int word = start >> 6;
        const int shift = start & 63;
        uint64_t v = w[word] >> shift;
        if (shift != 0 && shift + length > 64 && word + 1 < W) {
            v |= w[word + 1] << (64 - shift);
        }
        return v & ((uint64_t{1} << length) - 1);
    }
};

// Visits the set bits in ascending order until `visit` returns true; returns whether it did.
template <int W, class Visit>
bool ForEachBit(const Bits<W>& bits, Visit&& visit) {
    for (int i = 0; i < W; ++i) {
        for (uint64_t v = bits.w[i]; v != 0; v &= v - 1) {
            if (visit(i * 64 + LowestBit(v))) {
                return true;
            }
        }
    }
    return false;
}

// How many of its six neighbours hold a piece of one side, for every cell at once, in binary.
template <int W>
struct NeighbourCounts {
    Bits<W> one, two, four;

    NeighbourCounts(const Bits<W>& pieces, int rowStep, int lowDiagonal, int highDiagonal) {
        const Bits<W> n[6] = {pieces.Down(rowStep),      pieces.Up(rowStep),
                              pieces.Down(lowDiagonal),  pieces.Up(lowDiagonal),
                              pieces.Down(highDiagonal), pieces.Up(highDiagonal)};
        for (int i = 0; i < W; ++i) {
            // Two full adders of three inputs each, then their sums and carries added.
            const uint64_t a = n[0].w[i], b = n[1].w[i], c = n[2].w[i];
            const uint64_t d = n[3].w[i], e = n[4].w[i], f = n[5].w[i];
            const uint64_t sum1 = a ^ b ^ c, carry1 = (a & b) | (c & (a ^ b));
            const uint64_t sum2 = d ^ e ^ f, carry2 = (d & e) | (f & (d ^ e));
            const uint64_t carry0 = sum1 & sum2;
            one.w[i] = sum1 ^ sum2;
            two.w[i] = carry1 ^ carry2 ^ carry0;
            four.w[i] = (carry1 & carry2) | (carry0 & (carry1 ^ carry2));
        }
    }

    int At(int bit) const {
        return (one.Test(bit) ? 1 : 0) + (two.Test(bit) ? 2 : 0) + (four.Test(bit) ? 4 : 0);
    }

    // The highest count among `cells`, which are not all clear.
    int Most(Bits<W> cells) const {
        int most = 0;
        for (const auto& [plane, weight] : {std::pair{&four, 4}, {&two, 2}, {&one, 1}}) {
            const Bits<W> with = cells & *plane;
            if (with.Any()) {
                cells = with;
                most += weight;
            }
        }
        return most;
    }

    // The cells with a count of at least k.
    Bits<W> AtLeast(int k) const {
        switch (k) {
            case 1:
                return one | two | four;
            case 2:
                return two | four;
            case 3:
                return four | (two & one);
            case 4:
                return four;
            case 5:
                return four & (two | one);
            case 6:
                return four & two;
            default:
                return k <= 0 ? Bits<W>::Ones() : Bits<W>{};
        }
    }
};

// The destinations of every cell, by its bit: they depend on the board's size alone.
template <int W>
struct CellMasks {
    struct Cell {
        Bits<W> neighbours;  // the clone destinations, also the cells a move there captures
        Bits<W> jumps;
        Bits<W> reach;  // both
    };
    int sizeX = 0;
    int sizeY = 0;
    std::vector<Cell> cells;

    // Kept per thread from one search to the next, as long as the board's size stays.
    static const CellMasks& For(const BitLayout& layout) {
        thread_local CellMasks masks;
        if (masks.sizeX != layout.SizeX || masks.sizeY != layout.SizeY || masks.cells.empty()) {
            masks.Build(layout);
        }
        return masks;
    }

    void Build(const BitLayout& layout) {
        sizeX = layout.SizeX;
        sizeY = layout.SizeY;
        cells.assign(static_cast<size_t>(layout.Bits), Cell{});
        const auto contains = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < layout.SizeX && y < layout.SizeY;
        };
        for (int x = 0; x < layout.SizeX; ++x) {
            for (int y = x % 2; y < layout.SizeY; y += 2) {
                Cell& cell = cells[layout.Bit(x, y)];
                for (const Offset& offset : CLONE_OFFSETS) {
                    if (contains(x + offset.dx, y + offset.dy)) {
                        cell.neighbours.Flip(layout.Bit(x + offset.dx, y + offset.dy));
                    }
                }
                for (const Offset& offset : JUMP_OFFSETS) {
                    if (contains(x + offset.dx, y + offset.dy)) {
                        cell.jumps.Flip(layout.Bit(x + offset.dx, y + offset.dy));
                    }
                }
                cell.reach = cell.neighbours | cell.jumps;
            }
        }
    }
};

template <int W>
class Searcher {
  public:
    Searcher(const AiBoard& board, const BitLayout& bitLayout, const SearchControl& searchControl)
        : layout(bitLayout),
          control(searchControl),
          masks(CellMasks<W>::For(bitLayout).cells),
          rowStep(1),
          lowDiagonal((bitLayout.Stride - 1) / 2),
          highDiagonal((bitLayout.Stride + 1) / 2),
          // (0, 4), (1, 3), (1, -3), (2, 2), (2, -2), (2, 0), and each the other way
          jumpSteps{2,
                    (bitLayout.Stride + 3) / 2,
                    (bitLayout.Stride - 3) / 2,
                    bitLayout.Stride + 1,
                    bitLayout.Stride - 1,
                    bitLayout.Stride} {
        for (int x = 0; x < layout.SizeX; ++x) {
            for (int y = x % 2; y < layout.SizeY; y += 2) {
                const int bit = layout.Bit(x, y);
                switch (board.GetPiece(x, y)) {
                    case CellType::Empty:
                        empty.Flip(bit);
                        break;
                    case CellType::Player1:
                        pieces[0].Flip(bit);
                        break;
                    case CellType::Player2:
                        pieces[1].Flip(bit);
                        break;
                    default:
                        break;
                }
            }
        }
        count[0] = board.numPlayer1Pieces;
        count[1] = board.numPlayer2Pieces;
        remaining = board.numRemainingSquares;
    }

    int Search(int depth, PlayerMove* move, int alpha, int beta, int side) {
        ++nodes;
        const int other = 1 - side;
        if (depth <= 0 || control.OutOfTime() || remaining == 0) {
            return count[side] - count[other];
        }
        if (depth == 1 && move == nullptr) {
            return control.thinkingPercentage >= 100 ? ScoreLastPlyAcceptingAll(alpha, beta, side)
                                                     : ScoreLastPly(alpha, beta, side);
        }
        ForEachSource(pieces[side], [&](int from) {
            return ForEachBit(masks[from].reach & empty, [&](int to) {
                const bool jump = masks[from].jumps.Test(to);
                const Bits<W> captured = masks[to].neighbours & pieces[other];
                const int captures = captured.Count();
                Play(side, from, to, jump, captured, captures);
                const int value = -Search(depth - 1, nullptr, -beta, -alpha, other);
                TakeBack(side, from, to, jump, captured, captures);
                if (value > alpha && control.Accepts(value)) {
                    alpha = value;
                    if (move != nullptr) {
                        move->SetMove(layout.X(from), layout.Y(from), layout.X(to), layout.Y(to));
                    }
                }
                return alpha >= beta;
            });
        });
        return alpha;
    }

    int64_t nodes = 0;

  private:
    // Sources in scan order: columns in their order, each column's cells in the row order.
    template <class Visit>
    void ForEachSource(const Bits<W>& sides, Visit&& visit) const {
        for (int col = 0; col < layout.SizeX; ++col) {
            const int x = control.columnsDown ? layout.SizeX - 1 - col : col;
            const int start = layout.ColumnStart(x);
            uint64_t column = sides.Extract(start, layout.ColumnLength(x));
            while (column != 0) {
                const int row = control.rowsDown ? HighestBit(column) : LowestBit(column);
                column &= ~(uint64_t{1} << row);
                if (visit(start + row)) {
                    return;
                }
            }
        }
    }

    void Play(int side, int from, int to, bool jump, const Bits<W>& captured, int captures) {
        if (jump) {
            pieces[side].Flip(from);
            empty.Flip(from);
        } else {
            --remaining;
            ++count[side];
        }
        Flip(side, to, captured, captures);
    }

    void TakeBack(int side, int from, int to, bool jump, const Bits<W>& captured, int captures) {
        if (jump) {
            pieces[side].Flip(from);
            empty.Flip(from);
        } else {
            ++remaining;
            --count[side];
        }
        Flip(side, to, captured, -captures);
    }

    // The destination and the captured pieces change hands; the flips are their own inverse.
    void Flip(int side, int to, const Bits<W>& captured, int gained) {
        pieces[side].Flip(to);
        empty.Flip(to);
        pieces[side] ^= captured;
        pieces[1 - side] ^= captured;
        count[side] += gained;
        count[1 - side] -= gained;
    }

    // The node above the leaves: a reply's leaf would score the mover's piece difference, plus one
    // for a clone's new piece, plus two for each capture, so the replies are scored from the
    // neighbour counts without being played. A source none of whose moves beats alpha is only
    // counted: such moves draw nothing and change nothing.
    int ScoreLastPly(int alpha, int beta, int side) {
        const int difference = count[side] - count[1 - side];
        const NeighbourCounts<W> captures(pieces[1 - side], rowStep, lowDiagonal, highDiagonal);
        Bits<W> improvingClones;
        Bits<W> improvingJumps;
        const auto improving = [&] {
            // value > alpha: 1 + 2n > alpha - difference for a clone, 2n > alpha - difference
            // for a jump (the shift rounds down, also below zero).
            improvingClones = captures.AtLeast(((alpha - difference - 1) >> 1) + 1) & empty;
            improvingJumps = captures.AtLeast(((alpha - difference) >> 1) + 1) & empty;
        };
        improving();
        int64_t visited = 0;
        ForEachSource(pieces[side], [&](int from) {
            const Bits<W> destinations = masks[from].reach & empty;
            if (!((masks[from].neighbours & improvingClones) | (masks[from].jumps & improvingJumps))
                     .Any()) {
                visited += destinations.Count();
                return false;
            }
            return ForEachBit(destinations, [&](int to) {
                ++visited;
                const int value =
                    difference + (masks[from].neighbours.Test(to) ? 1 : 0) + 2 * captures.At(to);
                if (value > alpha && control.Accepts(value)) {
                    alpha = value;
                    if (alpha >= beta) {
                        return true;
                    }
                    improving();
                }
                return false;
            });
        });
        nodes += visited;
        return alpha;
    }

    // The same for a player who never refuses: the first reply that reaches beta ends the node
    // with its value, and every reply before it only counts; with none, the best value stands.
    int ScoreLastPlyAcceptingAll(int alpha, int beta, int side) {
        const int difference = count[side] - count[1 - side];
        const NeighbourCounts<W> captures(pieces[1 - side], rowStep, lowDiagonal, highDiagonal);
        // value >= beta: 1 + 2n >= beta - difference for a clone, 2n >= beta - difference for a
        // jump (the shift rounds down, also below zero).
        const Bits<W> cuttingClones = captures.AtLeast((beta - difference) >> 1) & empty;
        const Bits<W> cuttingJumps = captures.AtLeast((beta - difference + 1) >> 1) & empty;
        int64_t visited = 0;
        int cut = -1;
        int cutFrom = -1;
        ForEachSource(pieces[side], [&](int from) {
            const Bits<W> destinations = masks[from].reach & empty;
            const Bits<W> cutting =
                (masks[from].neighbours & cuttingClones) | (masks[from].jumps & cuttingJumps);
            if (cutting.Any()) {
                cut = cutting.Lowest();
                cutFrom = from;
                visited += (destinations & Bits<W>::UpTo(cut)).Count();
                return true;
            }
            visited += destinations.Count();
            return false;
        });
        nodes += visited;
        if (cut >= 0) {
            return difference + (masks[cutFrom].neighbours.Test(cut) ? 1 : 0) +
                   2 * captures.At(cut);
        }
        const Bits<W> cloneDestinations = Around(pieces[side]) & empty;
        const Bits<W> jumpDestinations = JumpAway(pieces[side]) & empty;
        if (cloneDestinations.Any()) {
            alpha = std::max(alpha, difference + 1 + 2 * captures.Most(cloneDestinations));
        }
        if (jumpDestinations.Any()) {
            alpha = std::max(alpha, difference + 2 * captures.Most(jumpDestinations));
        }
        return alpha;
    }

    // The cells with a neighbour among `cells`, and those a jump away from one: the steps are
    // symmetric, so these are also the destinations of the clones and jumps of `cells`.
    Bits<W> Around(const Bits<W>& cells) const {
        return cells.Down(rowStep) | cells.Up(rowStep) | cells.Down(lowDiagonal) |
               cells.Up(lowDiagonal) | cells.Down(highDiagonal) | cells.Up(highDiagonal);
    }
    Bits<W> JumpAway(const Bits<W>& cells) const {
        Bits<W> away;
        for (const int step : jumpSteps) {
            away = away | cells.Down(step) | cells.Up(step);
        }
        return away;
    }

    const BitLayout& layout;
    const SearchControl& control;
    const std::vector<typename CellMasks<W>::Cell>& masks;
    int rowStep;  // the bit steps to the six neighbours, both ways
    int lowDiagonal;
    int highDiagonal;
    int jumpSteps[6];
    Bits<W> pieces[2];  // Player1, Player2
    Bits<W> empty;
    int count[2] = {0, 0};
    int remaining = 0;
};

template <int W>
int RunOn(const AiBoard& board, const BitLayout& layout, const SearchControl& control, int depth,
          PlayerMove* move, int alpha, int beta, int side) {
    Searcher<W> searcher(board, layout, control);
    const int value = searcher.Search(depth, move, alpha, beta, side);
    control.searchedNodes += searcher.nodes;
    return value;
}

int Run(const AiBoard& board, const BitLayout& layout, const SearchControl& control, int depth,
        PlayerMove* move, int alpha, int beta, int side) {
    switch (layout.Words()) {
        case 1:
            return RunOn<1>(board, layout, control, depth, move, alpha, beta, side);
        case 2:
            return RunOn<2>(board, layout, control, depth, move, alpha, beta, side);
        case 3:
            return RunOn<3>(board, layout, control, depth, move, alpha, beta, side);
        default:
            return RunOn<4>(board, layout, control, depth, move, alpha, beta, side);
    }
}

}  // namespace hexaflip::BIT_SEARCH_NAMESPACE

// The move rule is written more than once: the rules model, the search board with the search's
// own move application, the bitboard search, the simple player's scan and the vocabulary's jump
// test. From fixed
// positions the sequences of legal moves of the model are counted to a few plies (pinned numbers,
// as move generators are checked), and at every node of the tree each copy must agree with it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "EveryInstructionSet.h"
#include "ai/AiBoard.h"
#include "ai/AiPlayer.h"
#include "ai/AiPlayerSimple.h"
#include "ai/BitSearch.h"
#include "ai/SearchControl.h"
#include "ai/SearchPositions.h"
#include "board/GameRules.h"

namespace hexaflip {
namespace {

class CopiesOfTheMoveRule {
  public:
    std::vector<std::string> disagreements;
    // Of the sequences of each length, those in which a side moves twice running because the
    // other could not move (the automatic fill).
    std::vector<int64_t> withFillMoves;

    // The sequences of legal moves of 1, 2, ... `plies` plies from the position; a game that
    // ends stops its sequences.
    std::vector<int64_t> Count(const GameRules& rules, int plies) {
        std::vector<int64_t> sequences(plies, 0);
        withFillMoves.assign(plies, 0);
        Walk(rules, 0, sequences, false);
        return sequences;
    }

  private:
    void Walk(const GameRules& rules, size_t ply, std::vector<int64_t>& sequences, bool filling) {
        Check(rules);
        if (ply == sequences.size() || rules.IsGameOver()) {
            return;
        }
        const CellType side = rules.SideToMove();
        for (const PlayerMove& move : rules.LegalMoves(side)) {
            ++sequences[ply];
            withFillMoves[ply] += filling ? 1 : 0;
            GameRules next = rules;
            next.ApplyMove(move.SourceX, move.SourceY, move.DestinationX, move.DestinationY, side);
            CheckSearchMove(rules, next, move, side);
            Walk(next, ply + 1, sequences, filling || next.SideToMove() == side);
        }
    }

    void Disagree(const std::string& what) {
        if (disagreements.size() < 10) {
            disagreements.push_back(what);
        }
    }

    // The search board's counters and its test of who can still move; the simple player's scan
    // of every move of the side to move.
    void Check(const GameRules& rules) {
        AiBoard board(rules.Grid());
        board.CheckForRemainingMoves();
        const PieceCounts counts = rules.Counts();
        if (board.numPlayer1Pieces != counts.Player1 || board.numPlayer2Pieces != counts.Player2 ||
            board.numRemainingSquares != counts.Cells - counts.Player1 - counts.Player2) {
            Disagree("search board counts");
        }
        for (CellType side : {CellType::Player1, CellType::Player2}) {
            const bool stuck = board.NoMovesLeftForPlayer[side == CellType::Player1 ? 0 : 1];
            if (stuck == rules.PlayerCanMakeMove(side)) {
                Disagree("search board: can side " + std::to_string(static_cast<int>(side)) +
                         " move");
            }
        }
        if (rules.IsGameOver()) {
            return;
        }
        const CellType side = rules.SideToMove();
        AiPlayerSimple simple(side, DifficultyLevel::Normal, rules.Grid(), 1);
        const PlayerMove chosen = simple.FindBestMove();
        const std::vector<PlayerMove> legal = rules.LegalMoves(side);
        if (simple.ScoredMoves() != static_cast<int>(legal.size())) {
            Disagree("simple player scored " + std::to_string(simple.ScoredMoves()) + " of " +
                     std::to_string(legal.size()) + " moves");
        }
        if (!KindOfMove(chosen.DestinationX - chosen.SourceX,
                        chosen.DestinationY - chosen.SourceY)) {
            Disagree("simple player chose a move that is neither a clone nor a jump");
        }
    }

    // The search's own move application, done and taken back on its board.
    void CheckSearchMove(const GameRules& before, const GameRules& after, const PlayerMove& move,
                         CellType side) {
        if (move.IsJump != (KindOfMove(move.DestinationX - move.SourceX,
                                       move.DestinationY - move.SourceY) == MoveKind::Jump)) {
            Disagree("the vocabulary's jump test");
        }
        AiPlayer player(side, DifficultyLevel::Hard, before.Grid(), 1, 0);
        AiBoard board(before.Grid());
        CaptureRecord captured{};
        player.DoMove(board, side, move.SourceX, move.SourceY, move.DestinationX, move.DestinationY,
                      captured);
        if (Cells(board) != after.Grid()) {
            Disagree("search move " + Describe(move));
        }
        player.UndoMove(board, side, move.SourceX, move.SourceY, move.DestinationX,
                        move.DestinationY, captured);
        if (Cells(board) != before.Grid()) {
            Disagree("search move taken back " + Describe(move));
        }
    }

    static CellGrid Cells(const AiBoard& board) {
        CellGrid grid(board.SizeX(), board.SizeY());
        for (int x = 0; x < board.SizeX(); ++x) {
            for (int y = 0; y < board.SizeY(); ++y) {
                grid.Set(x, y, board.GetPiece(x, y));
            }
        }
        return grid;
    }

    static std::string Describe(const PlayerMove& move) {
        return std::to_string(move.SourceX) + "," + std::to_string(move.SourceY) + " -> " +
               std::to_string(move.DestinationX) + "," + std::to_string(move.DestinationY);
    }
};

// The bitboard search walks the whole tree when it takes no value: at a thinking of 0 % it
// takes only a win, which no piece difference is, and the window stays short of a win so that
// no bound handed back up reads as one. Its node count to depth d is then the root plus every
// sequence of up to d plies.
std::vector<int64_t> BitSearchSequences(const CellGrid& grid, CellType side, int plies) {
    const AiBoard board(grid);
    Random rand(1);
    const std::chrono::steady_clock::time_point start{};
    const AiPlayer::Clock clock = [start] { return start; };  // never out of time
    const int window = AiPlayer::POSITIVE_INFINITY - 1;
    std::vector<int64_t> sequences;
    int64_t shallower = 1;
    for (int depth = 1; depth <= plies; ++depth) {
        int64_t nodes = 0;
        const SearchControl control{false, false, 0, rand, clock, start, nodes};
        PlayerMove move;
        if (!BitSearch(board, control, depth, &move, -window, window, side)) {
            return {};  // the board does not fit the bitboards
        }
        sequences.push_back(nodes - shallower);
        shallower = nodes;
    }
    return sequences;
}

struct CountCase {
    const char* position;            // one of the search's measuring positions
    std::vector<int64_t> sequences;  // of 1, 2, ... plies
    // Of them, those with a fill move, where one side moves twice running: the search has no
    // fill, so a side that cannot move ends its line there. None when left out.
    std::vector<int64_t> fillMoves = {};

    std::vector<int64_t> WithFillMoves() const {
        return fillMoves.empty() ? std::vector<int64_t>(sequences.size(), 0) : fillMoves;
    }
};

const std::vector<CountCase>& CountCases() {
    static const std::vector<CountCase> cases = {
        {"opening 9x17", {23, 800, 21210}},
        {"small 7x9", {40, 1687, 66916}},
        {"small 7x11 late", {55, 1120, 51667}},
        {"middle 9x17 a", {138, 8813}},
        {"endgame 9x17", {37, 715, 25671}},
        {"last cells 9x17", {11, 171, 2458, 34599}, {0, 0, 0, 36}},
    };
    return cases;
}

CellGrid PositionNamed(const std::string& name) {
    for (const SearchPosition& p : SearchPositions()) {
        if (p.name == name) {
            return p.grid;
        }
    }
    ADD_FAILURE() << "no measuring position " << name;
    return CellGrid(0, 0);
}

TEST(MoveCountTest, TheRulesCountThePinnedMovesAndEveryCopyAgreesAtEveryNode) {
    for (const CountCase& c : CountCases()) {
        SCOPED_TRACE(c.position);
        const GameRules rules(PositionNamed(c.position));
        CopiesOfTheMoveRule copies;
        const std::vector<int64_t> sequences =
            copies.Count(rules, static_cast<int>(c.sequences.size()));
        EXPECT_EQ(sequences, c.sequences);
        EXPECT_EQ(copies.withFillMoves, c.WithFillMoves());
        EXPECT_TRUE(copies.disagreements.empty()) << copies.disagreements.front();
    }
}

TEST(MoveCountTest, TheBitboardSearchCountsThePinnedMovesOnEveryInstructionSet) {
    for (const CountCase& c : CountCases()) {
        SCOPED_TRACE(c.position);
        const CellGrid grid = PositionNamed(c.position);
        const CellType side = GameRules(grid).SideToMove();
        std::vector<int64_t> withoutFill = c.sequences;
        for (size_t ply = 0; ply < withoutFill.size(); ++ply) {
            withoutFill[ply] -= c.WithFillMoves()[ply];
        }
        testing_search::WithEveryInstructionSet([&] {
            EXPECT_EQ(BitSearchSequences(grid, side, static_cast<int>(c.sequences.size())),
                      withoutFill);
        });
    }
}

}  // namespace
}  // namespace hexaflip

// The move rule is written more than once: the rules model, the search board with the search's
// own move application, the simple player's scan and the vocabulary's jump test. From fixed
// positions the sequences of legal moves of the model are counted to a few plies (pinned numbers,
// as move generators are checked), and at every node of the tree each copy must agree with it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai/AiBoard.h"
#include "ai/AiPlayer.h"
#include "ai/AiPlayerSimple.h"
#include "ai/SearchPositions.h"
#include "board/GameRules.h"

namespace hexaflip {
namespace {

class CopiesOfTheMoveRule {
  public:
    std::vector<std::string> disagreements;

    // The sequences of legal moves of 1, 2, ... `plies` plies from the position; a game that
    // ends stops its sequences.
    std::vector<int64_t> Count(const GameRules& rules, int plies) {
        std::vector<int64_t> sequences(plies, 0);
        Walk(rules, 0, sequences);
        return sequences;
    }

  private:
    void Walk(const GameRules& rules, size_t ply, std::vector<int64_t>& sequences) {
        Check(rules);
        if (ply == sequences.size() || rules.IsGameOver()) {
            return;
        }
        const CellType side = rules.SideToMove();
        for (const PlayerMove& move : rules.LegalMoves(side)) {
            ++sequences[ply];
            GameRules next = rules;
            next.ApplyMove(move.SourceX, move.SourceY, move.DestinationX, move.DestinationY, side);
            CheckSearchMove(rules, next, move, side);
            Walk(next, ply + 1, sequences);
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

struct CountCase {
    const char* position;            // one of the search's measuring positions
    std::vector<int64_t> sequences;  // of 1, 2, ... plies
};

TEST(MoveCountTest, TheRulesCountThePinnedMovesAndEveryCopyAgreesAtEveryNode) {
    const std::vector<SearchPosition> positions = SearchPositions();
    const CountCase cases[] = {
        {"opening 9x17", {23, 800, 21210}},     {"small 7x9", {40, 1687, 66916}},
        {"small 7x11 late", {55, 1120, 51667}}, {"middle 9x17 a", {138, 8813}},
        {"endgame 9x17", {37, 715, 25671}},     {"last cells 9x17", {11, 171, 2458, 34599}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.position);
        const SearchPosition* position = nullptr;
        for (const SearchPosition& p : positions) {
            if (p.name == c.position) {
                position = &p;
            }
        }
        ASSERT_NE(position, nullptr);
        const GameRules rules(position->grid);
        CopiesOfTheMoveRule copies;
        const std::vector<int64_t> sequences =
            copies.Count(rules, static_cast<int>(c.sequences.size()));
        EXPECT_EQ(sequences, c.sequences);
        EXPECT_TRUE(copies.disagreements.empty()) << copies.disagreements.front();
    }
}

}  // namespace
}  // namespace hexaflip

/*
 * Plays moves on a grid it owns and reports each as a list of events. ApplyMove changes the cells
 * and hands over to ChangeTurn, which recounts the pieces, ends the game or picks the next side,
 * and then records the position so that a third occurrence ends the game as well. Both endings go
 * through EndGame, which sets the result that IsGameOver reads. The reach tests rely on open cells
 * having x + y even, which the constructor checks and CycleCell preserves.
 */
#include "board/GameRules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/BoardGeometry.h"
#include "platform/PlayServiceId.h"

namespace hexaflip {

std::optional<CellPosition> FirstParityBreak(const CellGrid& grid) {
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if ((x + y) % 2 != 0 && grid.At(x, y) != CellType::Blocker)
                return CellPosition{x, y};
        }
    }
    return std::nullopt;
}

// Empty cells add to Cells only, so Cells - Player1 - Player2 is the number still empty;
// CountScoreAndCheckGameOver recognises a full board by that difference being zero.
PieceCounts CountPieces(const CellGrid& grid) {
    PieceCounts counts;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            const CellType type = grid.At(x, y);
            counts.Cells += type != CellType::Blocker ? 1 : 0;
            counts.Player1 += type == CellType::Player1 ? 1 : 0;
            counts.Player2 += type == CellType::Player2 ? 1 : 0;
        }
    }
    return counts;
}

// The two offset tables share no entry, so the order of the tests doesn't matter. For example (1,
// 1) is a clone, (2, 0) a jump, and (1, 2) or (0, 0) neither.
std::optional<MoveKind> KindOfMove(int dx, int dy) {
    if (IsJumpOffset(dx, dy))
        return MoveKind::Jump;
    if (IsCloneOffset(dx, dy))
        return MoveKind::Clone;
    return std::nullopt;
}

GameRules::GameRules(CellGrid cells, GameSetup gameSetup)
    : grid(std::move(cells)), setup(gameSetup) {
    if (const std::optional<CellPosition> cell = FirstParityBreak(grid)) {
        throw std::invalid_argument("cell (" + std::to_string(cell->X) + ", " +
                                    std::to_string(cell->Y) +
                                    ") is open but x + y is odd: it must be a blocker");
    }
    // The opening position is recorded as its own first occurrence, so two returns to it by jumps
    // alone end the game.
    openingEvents = CountScoreAndCheckGameOver();
    if (!IsGameOver())
        RecordPosition();
}

// Stops at the first empty cell found. The box test suffices in place of KindOfMove: from a piece
// on an even cell, the odd offsets in the box land on blockers, (0, 0) is the piece itself, and
// the 18 others are exactly the 6 clones and 12 jumps.
bool GameRules::PlayerCanMakeMove(CellType player) const {
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (grid.At(x, y) != player)
                continue;
            for (int dx = -2; dx <= 2; ++dx) {
                for (int dy = -4; dy <= 4; ++dy) {
                    if (InReachBox(dx, dy) && grid.Contains(x + dx, y + dy) &&
                        grid.At(x + dx, y + dy) == CellType::Empty)
                        return true;
                }
            }
        }
    }
    return false;
}

std::vector<PlayerMove> GameRules::LegalMoves(CellType player) const {
    std::vector<PlayerMove> moves;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (grid.At(x, y) != player)
                continue;
            // Destinations in the reach box's scan order, as the computer players scan it.
            for (int dx = -2; dx <= 2; ++dx) {
                for (int dy = -4; dy <= 4; ++dy) {
                    if (KindOfMove(dx, dy) && grid.Contains(x + dx, y + dy) &&
                        grid.At(x + dx, y + dy) == CellType::Empty) {
                        moves.emplace_back().SetMove(x, y, x + dx, y + dy);
                    }
                }
            }
        }
    }
    return moves;
}

std::vector<RuleEvent> GameRules::ApplyMove(int sourceX, int sourceY, int destX, int destY,
                                            CellType player, bool byHuman) {
    // Counted first, so that the end of the game sees the move that ended it.
    if (byHuman)
        ++humanNumberOfMoves;
    const std::optional<MoveKind> kind = KindOfMove(destX - sourceX, destY - sourceY);
    if (!kind || !grid.Contains(sourceX, sourceY) || !grid.Contains(destX, destY))
        return {};

    std::vector<RuleEvent> events;
    // A jump keeps the number of pieces, so its positions can recur and the record stays; a clone
    // starts the record afresh.
    if (*kind == MoveKind::Jump)
        grid.Set(sourceX, sourceY, CellType::Empty);
    else
        positionsSeen.clear();
    grid.Set(destX, destY, player);
    events.emplace_back(Moved{*kind, {sourceX, sourceY}, {destX, destY}, player});

    const CellType opponent = General::GetOpponent(player);
    Captured captured{player, {destX, destY}, {}};
    // The box is clamped to the grid because At must not be asked for a cell outside it: for a
    // destination of (1, 1), y runs from 0, not -1. IsCloneOffset then picks the six neighbours
    // out of the box.
    for (int y = std::max(destY - 2, 0); y <= std::min(destY + 2, grid.SizeY() - 1); ++y) {
        for (int x = std::max(destX - 2, 0); x <= std::min(destX + 2, grid.SizeX() - 1); ++x) {
            if (grid.At(x, y) == opponent && IsCloneOffset(x - destX, y - destY)) {
                grid.Set(x, y, player);
                captured.Cells.push_back({x, y});
            }
        }
    }
    if (!captured.Cells.empty())
        events.emplace_back(std::move(captured));

    std::vector<RuleEvent> after = ChangeTurn(player);
    events.insert(events.end(), std::make_move_iterator(after.begin()),
                  std::make_move_iterator(after.end()));
    return events;
}

// The events start with the count and end with exactly one of TurnPassed, FillMove or GameOver.
std::vector<RuleEvent> GameRules::ChangeTurn(CellType mover) {
    ++numberOfMoves;
    std::vector<RuleEvent> events = CountScoreAndCheckGameOver();
    if (IsGameOver())
        return events;
    const CellType other = General::GetOpponent(mover);
    if (PlayerCanMakeMove(other)) {
        inFill = false;
        // The side that moved held the turn (or was filling in for it), so the turn flips.
        turn = other == CellType::Player2 ? PlayerTurn::Player2Turn : PlayerTurn::Player1Turn;
        sideToMove = other;
        events.emplace_back(TurnPassed{turn, other});
    } else {
        // The game isn't over, so some side can move; as the other side can't, it must be the
        // mover.
        inFill = true;
        sideToMove = mover;
        events.emplace_back(FillMove{mover});
    }
    // Two sides that only jump back and forth would never fill the board.
    if (RecordPosition()) {
        // The game ends here, so the TurnPassed or FillMove just added is taken back and GameOver
        // stands in its place.
        events.pop_back();
        std::vector<RuleEvent> end = EndGame(Counts(), true);
        events.insert(events.end(), end.begin(), end.end());
    }
    return events;
}

// One digit for each cell, columns outer, then one for the side to move. The grid's size is fixed
// during a game, so equal keys mean equal positions.
std::string GameRules::PositionKey() const {
    std::string key;
    key.reserve(static_cast<size_t>(grid.SizeX()) * grid.SizeY() + 1);
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y)
            key.push_back(static_cast<char>('0' + static_cast<int>(grid.At(x, y))));
    }
    key.push_back(sideToMove == CellType::Player1 ? '1' : '2');
    return key;
}

// A key not seen before starts at 0, so its first visit gives 1 and the third gives 3.
bool GameRules::RecordPosition() {
    return ++positionsSeen[PositionKey()] >= 3;
}

// Looks the key up with find, since indexing the map would insert an entry.
int GameRules::Occurrences() const {
    const auto seen = positionsSeen.find(PositionKey());
    return seen == positionsSeen.end() ? 0 : seen->second;
}

std::vector<RuleEvent> GameRules::CountScoreAndCheckGameOver() {
    const PieceCounts counts = Counts();
    std::vector<RuleEvent> events{Counted{counts}};
    // The game goes on while an empty cell remains that some side can still reach; empty cells
    // out of every piece's reach would otherwise leave it with no side to move.
    if (counts.Player1 + counts.Player2 != counts.Cells &&
        (PlayerCanMakeMove(CellType::Player1) || PlayerCanMakeMove(CellType::Player2)))
        return events;
    std::vector<RuleEvent> end = EndGame(counts, false);
    events.insert(events.end(), end.begin(), end.end());
    return events;
}

// Setting the result is what makes IsGameOver true. The repetition flag is set after ResultOf,
// which builds a new result and knows nothing of the cause.
std::vector<RuleEvent> GameRules::EndGame(const PieceCounts& counts, bool byRepetition) {
    result = ResultOf(counts);
    result->ByRepetition = byRepetition;
    turn = PlayerTurn::GameOver;
    inFill = false;
    return {GameOver{*result}};
}

GameResult GameRules::ResultOf(const PieceCounts& counts) const {
    GameResult end;
    end.Counts = counts;
    end.Winner = counts.Player1 > counts.Player2   ? WinType::Player1
                 : counts.Player2 > counts.Player1 ? WinType::Player2
                                                   : WinType::Draw;
    // A two-player game leaves here with no level score, no achievements and 0 stars.
    if (setup.TwoPlayers)
        return end;

    const bool beyondFirstLevel = setup.Level > 1;
    // Needs every open cell: with 10 of 12 cells and two empty ones out of reach, the score is 10
    // even if no opposing piece remains.
    if (counts.Player1 == counts.Cells) {
        end.LevelScore = setup.IsBossLevel ? 200 : 100;
        if (beyondFirstLevel)
            end.Achievements.push_back(PlayServiceId::achievement_dominate);
    } else {
        end.LevelScore = counts.Player1;
    }
    if (end.Winner == WinType::Player1) {
        // For example, 20 against 10 earns 2 stars and 19 against 10 earns 1.
        end.Stars = counts.Player1 == counts.Cells         ? 3
                    : counts.Player1 >= 2 * counts.Player2 ? 2
                                                           : 1;
    }
    const int margin = counts.Player1 - counts.Player2;
    if (end.Winner == WinType::Draw) {
        end.Achievements.push_back(PlayServiceId::achievement_its_a_draw);
    } else if (end.Winner == WinType::Player1) {
        if (margin == 1)
            end.Achievements.push_back(PlayServiceId::achievement_no_more_no_less);
        if (humanNumberOfMoves <= 10 && beyondFirstLevel)
            end.Achievements.push_back(PlayServiceId::achievement_speedy);
    } else if (margin == -1) {
        end.Achievements.push_back(PlayServiceId::achievement_almost);
    }
    return end;
}

// Refuses cells with x + y odd, since opening one would break the parity the reach tests need.
// Only the cell changes: the turn, the result and the recorded positions stay as they were.
bool GameRules::CycleCell(int x, int y) {
    if (!grid.Contains(x, y) || (x + y) % 2 != 0)
        return false;
    switch (grid.At(x, y)) {
        case CellType::Empty:
            grid.Set(x, y, CellType::Blocker);
            break;
        case CellType::Blocker:
            grid.Set(x, y, CellType::Player1);
            break;
        case CellType::Player1:
            grid.Set(x, y, CellType::Player2);
            break;
        default:
            grid.Set(x, y, CellType::Empty);
            break;
    }
    return true;
}

}  // namespace hexaflip

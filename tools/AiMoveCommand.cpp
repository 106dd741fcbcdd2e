// ai-move: the computer's move for a board file, one case from the command line or many from
// standard input.
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ai/ComputerMove.h"
#include "levels/LevelText.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

// Answers with the computer's move, either for one case built from the options or, with --batch,
// for a case on each line of standard input. Both routes go through ParseCase, ReadBoardFile and
// Answer, but report bad words differently: the parsers are templates on the exception type,
// UsageError for the command line and ToolError for a batch. This text is both what Answer writes
// and what the single case looks for to set its exit status, so the two must share it.
constexpr const char* NO_MOVE = "no move";

struct MoveCase {
    std::string boardFile;
    CellType side = CellType::Player1;
    DifficultyLevel difficulty = DifficultyLevel::Hard;
    bool minimax = true;
    int seed = 0;
    int moves = 0;
};

// Word parsers; a wrong word throws `Error` naming what was wrong.
template <typename Error>
CellType ParseSide(const std::string& word) {
    if (word == "1") {
        return CellType::Player1;
    }
    if (word == "2") {
        return CellType::Player2;
    }
    throw Error("side must be 1 or 2, not '" + word + "'");
}

template <typename Error>
DifficultyLevel ParseDifficulty(const std::string& word) {
    if (word == "easy") {
        return DifficultyLevel::Easy;
    }
    if (word == "normal") {
        return DifficultyLevel::Normal;
    }
    if (word == "hard") {
        return DifficultyLevel::Hard;
    }
    throw Error("difficulty must be easy, normal or hard, not '" + word + "'");
}

// True picks the minimax player, false the simple one.
template <typename Error>
bool ParsePlayer(const std::string& word) {
    if (word == "minimax") {
        return true;
    }
    if (word == "simple") {
        return false;
    }
    throw Error("player must be minimax or simple, not '" + word + "'");
}

// Accepts values from lowest up to INT32_MAX; a case's seed may be negative, its move count may
// not.
template <typename Error>
int ParseInt32(const std::string& word, const std::string& what, int64_t lowest) {
    long long value = 0;
    try {
        value = ParseInteger(word, what);
    } catch (const UsageError& error) {
        // ParseInteger reports a bad word as UsageError, which is turned into the caller's type so
        // that a batch line fails like its other errors.
        throw Error(error.what());
    }
    // Compared while still a long long, so "2147483648" is refused here instead of changing value
    // in the cast.
    if (value < lowest || value > INT32_MAX) {
        throw Error(what + ": out of range: '" + word + "'");
    }
    return static_cast<int>(value);
}

// Checks words only and doesn't open the board file, so a wrong word is reported before a file
// that can't be read. The first wrong word throws.
template <typename Error>
MoveCase ParseCase(const std::string& board, const std::string& side, const std::string& level,
                   const std::string& player, const std::string& seed, const std::string& moves) {
    MoveCase c;
    c.boardFile = board;
    c.side = ParseSide<Error>(side);
    c.difficulty = ParseDifficulty<Error>(level);
    c.minimax = ParsePlayer<Error>(player);
    c.seed = ParseInt32<Error>(seed, "seed", INT32_MIN);
    c.moves = ParseInt32<Error>(moves, "moves", 0);
    return c;
}

CellGrid ReadBoardFile(const std::string& path) {
    const std::string text = ReadWholeFile(path);
    try {
        LevelText level = ReadLevelText(text);
        if (!level.sizeX) {
            throw ToolError(path + ": no #Board line");
        }
        // A member of a local isn't moved implicitly on return; without std::move the grid would
        // be copied.
        return std::move(level.grid);
    } catch (const LevelTextError& error) {
        throw ToolError(path + ": " + error.what());
    }
}

// "no move" when the side has none; a move from cell [0, 0] to itself would read as one.
std::string Answer(const CellGrid& grid, const MoveCase& c) {
    const PlayerMove move = ComputerMove(c.side, c.difficulty, c.minimax, grid, c.seed, c.moves);
    // The coordinates are used only once the move is known to be valid.
    if (!move.ValidMove) {
        return std::string(NO_MOVE) + "\n";
    }
    return std::to_string(move.SourceX) + " " + std::to_string(move.SourceY) + " " +
           std::to_string(move.DestinationX) + " " + std::to_string(move.DestinationY) + "\n";
}

// Each board file is read once, however many cases name it. A case without a move answers
// "no move" and the batch goes on.
void RunBatch(std::istream& input, std::ostream& out) {
    // Takes in the whole input first, so no answer is written until standard input ends.
    std::istringstream in(ReadAll(input));
    std::map<std::string, CellGrid> boards;
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        // Splits at whitespace, so a board path in a batch can't contain spaces: "my board.txt 1
        // hard minimax 7 0" makes seven fields and is refused.
        for (std::string word; words >> word;) {
            fields.push_back(word);
        }
        if (fields.empty()) {
            // Blank lines are skipped but still counted, because the loop header raises
            // lineNumber, so errors name the line as it stands in the input.
            continue;
        }
        const std::string where = "standard input line " + std::to_string(lineNumber) + ": ";
        try {
            if (fields.size() != 6) {
                throw ToolError("expected BOARDFILE SIDE DIFFICULTY PLAYER SEED MOVES");
            }
            const MoveCase c = ParseCase<ToolError>(fields[0], fields[1], fields[2], fields[3],
                                                    fields[4], fields[5]);
            // Keyed by the path as written: "a.txt" and "./a.txt" are read separately.
            auto board = boards.find(c.boardFile);
            if (board == boards.end()) {
                board = boards.emplace(c.boardFile, ReadBoardFile(c.boardFile)).first;
            }
            out << Answer(board->second, c);
        } catch (const std::exception& error) {
            // The first bad line ends the batch with its line number in the message; answers to
            // earlier lines have already gone to out.
            throw ToolError(where + error.what());
        }
    }
}

// Holds the option values as raw text; they are parsed only when the command runs, by the same
// ParseCase as batch lines.
struct AiMoveWords {
    std::string board, side, difficulty, player, seed, moves;
};

CommandRun SetUpAiMove(CLI::App& command) {
    // Shared because the returned function outlives this call: its copy of the pointer keeps the
    // strings alive until they are read.
    auto words = std::make_shared<AiMoveWords>();
    const std::vector<CLI::Option*> options = {
        AddValue(command, "--board", words->board, "FILE", "the board, a level text"),
        AddValue(command, "--side", words->side, "1|2", "the side to move"),
        AddValue(command, "--difficulty", words->difficulty, "easy|normal|hard",
                 "how well it plays"),
        AddValue(command, "--player", words->player, "minimax|simple", "which computer player"),
        AddValue(command, "--seed", words->seed, "N", "the player's seed (0: from the clock)"),
        AddValue(command, "--moves", words->moves, "N", "the number of moves made so far"),
    };
    const std::string batchHelp =
        "one case a line on standard input: BOARDFILE SIDE DIFFICULTY PLAYER SEED MOVES";
    CLI::Option* batch = command.add_flag("--batch", batchHelp);
    return [=](CommandStreams& streams) {
        if (batch->count() > 0) {
            // A batch line supplies all six values itself, so an option given beside --batch is
            // refused rather than ignored.
            for (const CLI::Option* option : options) {
                if (option->count() > 0) {
                    throw UsageError("--batch takes no other arguments");
                }
            }
            RunBatch(streams.in, streams.out);
            return;
        }
        // The options are demanded only here, since a batch runs without them.
        for (const CLI::Option* option : options) {
            Require(option);
        }
        const MoveCase c = ParseCase<UsageError>(words->board, words->side, words->difficulty,
                                                 words->player, words->seed, words->moves);
        const std::string answer = Answer(ReadBoardFile(c.boardFile), c);
        streams.out << answer;
        // A real move starts with a number, so it can't be mistaken for this text. Only the single
        // case sets the status; a batch just prints the line.
        if (answer.starts_with(NO_MOVE)) {
            streams.status = NO_MOVE_STATUS;
        }
    };
}

// Constructing this object hands over the command's name, help text and set-up function; nothing
// else here refers to SetUpAiMove.
const CommandRegistration registration{
    "ai-move", "the computer's move on a board, as SX SY DX DY (or: no move, status 3)",
    SetUpAiMove};

}  // namespace
}  // namespace hexaflip::tool

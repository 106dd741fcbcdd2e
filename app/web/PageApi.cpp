// What the page can ask the running game, for the browser test and for anyone scripting the
// page from its console: the UI as the script driver dumps it, where a button or a board cell
// is on the canvas, and the board as a level text. Positions are canvas pixels (the drawable,
// device pixels, origin top left); the page turns them into its own coordinates.

#include <emscripten.h>

#include <string>

#include "engine/Camera.h"
#include "engine/ui/UiQuery.h"
#include "levels/BoardExport.h"
#include "play/BoardManager.h"
#include "play/CellController.h"

namespace {

// The answer lives until the next call; the page copies it at once.
const char* Answer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

std::string Point(engine::Vector2 point) {
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* hexaflip_ui() {
    return Answer(engine::ui::DumpUi());
}

// The centre of the topmost shown, pressable button named `name`, as the script's press finds
// it; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* hexaflip_button(const char* name) {
    const auto button = engine::ui::FindPressableButton(name);
    return Answer(button ? Point(button->shownRect.center()) : "");
}

// The centre of board cell [x, y]; empty without a board or such a cell.
EMSCRIPTEN_KEEPALIVE const char* hexaflip_cell(int x, int y) {
    const hexaflip::BoardManager* board = hexaflip::BoardManager::instance;
    const engine::Camera* camera = engine::Camera::main();
    if (board == nullptr || camera == nullptr || !board->GetBoard().Contains(x, y))
        return Answer("");
    const hexaflip::CellController* cell = board->GetBoard().At(x, y);
    return Answer(cell ? Point(camera->WorldToScreenPoint(cell->transform->position())) : "");
}

// The board of the game being played as a level text; empty without one.
EMSCRIPTEN_KEEPALIVE const char* hexaflip_board() {
    const hexaflip::BoardManager* board = hexaflip::BoardManager::instance;
    const hexaflip::GameRules* rules = board ? board->Rules() : nullptr;
    return Answer(rules ? hexaflip::ExportLevelText(rules->Grid()) : "");
}

// The turn (0 game over, 1 player one, 2 player two) and the moves made so far, as "TURN
// MOVES"; empty without a game.
EMSCRIPTEN_KEEPALIVE const char* hexaflip_turn() {
    const hexaflip::BoardManager* board = hexaflip::BoardManager::instance;
    const hexaflip::GameRules* rules = board ? board->Rules() : nullptr;
    if (rules == nullptr)
        return Answer("");
    return Answer(std::to_string(static_cast<int>(rules->Turn())) + " " +
                  std::to_string(rules->NumberOfMoves()));
}
}

/*
 * Drives the running game through a script, one command after another. RunScript first runs frames
 * until the game scene and its board host are there, then hands the commands to Run::Execute and
 * stops at the first status other than SCRIPT_OK. Presses go to the engine directly, keys and text
 * through the host, and a frame follows so that they take effect. A run ends with host.Quit(),
 * also when the scene did not open or a command failed.
 */
#include "app/ScriptRunner.h"

#include <fstream>
#include <ostream>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/UiQuery.h"
#include "play/BoardCursor.h"
#include "play/BoardHost.h"
#include "play/BoardManager.h"
#include "play/CellController.h"
#include "scenes/GameScene.h"

namespace hexaflip {

namespace {

// The start-up scene hands over after 2 s; a game scene that has not come after this long
// never will (a damaged level resource).
constexpr double START_SECONDS = 30;

// The game's screen, or the editor in its place: either is the board's host.
bool GameSceneRunning(const engine::Engine& engine) {
    return engine.activeScene() == GAME_SCENE && BoardHost::Current() != nullptr;
}

// The file is closed before the test, since buffered text may reach the disk only then and a full
// disk would go unseen.
bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return static_cast<bool>(file);
}

class Run {
  public:
    Run(engine::Engine& engine, ScriptHost& host, const std::string& fileName, std::ostream& out,
        std::ostream& err)
        : engine_(engine), host_(host), fileName_(fileName), out_(out), err_(err) {}

    // SCRIPT_OK, or the status that ends the run.
    int Execute(const ScriptCommand& command) {
        switch (command.verb) {
            case ScriptVerb::Wait:
                Wait(command.x);
                return SCRIPT_OK;
            case ScriptVerb::Press:
                return Press(command);
            case ScriptVerb::Tap: {
                // Scripts give reference canvas coordinates, PressScreen takes screen ones; passed
                // on unconverted, a tap could land in another place.
                const engine::Vector2 point = engine::ui::ReferenceToScreen({command.x, command.y});
                engine_.PressScreen(point.x, point.y);
                host_.RunFrame();
                return SCRIPT_OK;
            }
            case ScriptVerb::Cell:
                return PressCell(command);
            case ScriptVerb::Key:
                host_.SendKey(command.text);
                host_.RunFrame();
                return SCRIPT_OK;
            case ScriptVerb::Type:
                host_.SendText(command.text);
                host_.RunFrame();
                return SCRIPT_OK;
            case ScriptVerb::Screenshot: {
                std::string reason;
                if (host_.SaveScreenshot(command.text, reason))
                    return SCRIPT_OK;
                return Fail(command, SCRIPT_FAILED,
                            "cannot write the screenshot '" + command.text + "': " + reason);
            }
            case ScriptVerb::Dump:
                return Dump(command);
            // RunScript leaves its loop at a quit before it calls Execute; the case keeps the
            // switch complete.
            case ScriptVerb::Quit:
                break;
        }
        return SCRIPT_OK;
    }

    // Waits in unscaled game time and stops early when a quit is requested. The margin of 1e-6 is
    // for rounding: if thirty frames of 1/60 s add up to a hair under 0.5, no thirty-first is run.
    // A wait of 0 runs no frame.
    void Wait(double seconds) {
        const double until = engine::Time::unscaledTime + seconds;
        while (!engine_.quitRequested() && engine::Time::unscaledTime + 1e-6 < until)
            host_.RunFrame();
    }

    int Fail(const ScriptCommand& command, int status, const std::string& what) {
        err_ << "hexaflip: " << fileName_ << ":" << command.line << ": " << what << "\n";
        return status;
    }

  private:
    // The button is looked up only now, so one that an earlier command brought up can be found.
    // The press goes to the centre of its shown rectangle as a screen point, as a tap does.
    int Press(const ScriptCommand& command) {
        const auto button = engine::ui::FindPressableButton(command.text);
        if (!button) {
            return Fail(command, SCRIPT_NOT_FOUND,
                        "no visible, active button named '" + command.text + "'");
        }
        const engine::Vector2 centre = button->shownRect.center();
        engine_.PressScreen(centre.x, centre.y);
        host_.RunFrame();
        return SCRIPT_OK;
    }

    // No board, a place outside the grid and a place without a cell leave the pointer null and end
    // in the same message.
    int PressCell(const ScriptCommand& command) {
        const int x = static_cast<int>(command.x);
        const int y = static_cast<int>(command.y);
        CellController* cell = nullptr;
        if (const BoardManager* board = BoardManager::instance) {
            const CellControllerGrid& cells = board->GetBoard();
            if (cells.Contains(x, y))
                cell = cells.At(x, y);
        }
        if (cell == nullptr) {
            return Fail(command, SCRIPT_NOT_FOUND,
                        "no board cell [" + std::to_string(x) + ", " + std::to_string(y) + "]");
        }
        // A dialog over the board takes the press, as it would take a finger's.
        engine_.Press(cell->gameObject);
        host_.RunFrame();
        return SCRIPT_OK;
    }

    int Dump(const ScriptCommand& command) {
        std::string text = engine::ui::DumpUi();
        if (const BoardCursor* cursor = BoardCursor::Current(); cursor && cursor->Shown()) {
            text += "cursor " + std::to_string(cursor->Cell().X) + " " +
                    std::to_string(cursor->Cell().Y) + "\n";
        }
        if (command.text == "-") {
            // Flushed at once, so that a program reading the output can have the dump while the
            // script goes on.
            out_ << text << std::flush;
            return SCRIPT_OK;
        }
        if (WriteText(command.text, text))
            return SCRIPT_OK;
        return Fail(command, SCRIPT_FAILED, "cannot write the dump '" + command.text + "'");
    }

    engine::Engine& engine_;
    ScriptHost& host_;
    const std::string& fileName_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace

int RunScript(engine::Engine& engine, ScriptHost& host, const std::string& fileName,
              const std::vector<ScriptCommand>& script, std::ostream& out, std::ostream& err) {
    // The limit is counted from here in unscaled game time, not in real time: frames run offscreen
    // can use it up much faster.
    const double startLimit = engine::Time::unscaledTime + START_SECONDS;
    while (!engine.quitRequested() && !GameSceneRunning(engine)) {
        if (engine::Time::unscaledTime > startLimit) {
            err << "hexaflip: " << fileName << ": the game scene did not open\n";
            host.Quit();
            return SCRIPT_FAILED;
        }
        host.RunFrame();
    }
    // Its components start and its first picture is drawn.
    host.RunFrame();
    Run run(engine, host, fileName, out, err);
    int status = SCRIPT_OK;
    for (const ScriptCommand& command : script) {
        // The player may close the window under a running script.
        if (engine.quitRequested() || command.verb == ScriptVerb::Quit)
            break;
        status = run.Execute(command);
        if (status != SCRIPT_OK)
            break;
    }
    // Reached after the last command, a quit command, a failure or a closed window alike, so a
    // failed script quits in the same orderly way and its status still comes back.
    host.Quit();
    return status;
}

}  // namespace hexaflip

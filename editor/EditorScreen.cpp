/*
 * Turns presses and typing on the editor panel into changes of one level draft, then redraws the
 * panel from that draft. The draft holds the number, title, computer, boss flag and shape, while
 * the board manager holds the cells; exporting the draft with the cells gives the level text that
 * trials and saves use. New shapes, campaign levels and saved files all reach the board as such a
 * text through EditBoard. A trial keeps the text it started from, and the `trying` flag decides
 * whether the kept text or the live cells count as the edited board.
 */
#include "editor/EditorScreen.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "board/GameRules.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/platform/Backend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/SlicedImage.h"
#include "levels/ComputerLevel.h"
#include "levels/CustomLevelFile.h"
#include "levels/LevelCheck.h"
#include "levels/LevelText.h"
#include "play/BoardManager.h"
#include "play/CellController.h"
#include "progress/AtomicFile.h"
#include "screens/BoardCamera.h"
#include "session/GameManager.h"
#include "text/Translation.h"

namespace hexaflip {

namespace {

constexpr char CARET = '|';
// An emptied level number field names no level.
constexpr const char* NO_NUMBER = text::Mark("Type a level number first");
// Every field is a well on the panel's card, as in the dialogs; the one that takes the keys is lit.
constexpr engine::Color FOCUSED_FIELD{0.30f, 0.24f, 0.60f, 1};
// The colour of a field while the other one has the focus.
constexpr engine::Color TYPED_FIELD = kit::CARD_INSET;

// A label the layout did not set is skipped, so callers need no check of their own.
void SetText(engine::ui::Label* label, const std::string& text) {
    if (label)
        label->text = text;
}

// The computer's way of playing and its difficulty, as the panel and the status line name it.
std::string OpponentName(int aiLevel) {
    // TRANSLATORS: the computer of the level editor: "minimax" searches moves ahead, "simple"
    // takes the best move it sees now; easy, normal and hard are its difficulty.
    static const char* const names[2][3] = {
        {text::Mark("simple easy"), text::Mark("simple normal"), text::Mark("simple hard")},
        {text::Mark("minimax easy"), text::Mark("minimax normal"), text::Mark("minimax hard")}};
    // The row is 1 for minimax and 0 for simple. The column is the difficulty's enum value, so the
    // names must stay in the enum's order.
    const ComputerOpponent opponent = OpponentForAiLevel(aiLevel);
    return text::Tr(names[opponent.useMinimax ? 1 : 0][static_cast<int>(opponent.difficulty)]);
}

std::string StyleName(ShapeStyle style) {
    return text::Tr(ShapeStyleName(style));
}

// The folder and the file: enough to tell which, short enough for the status line.
std::string ShortPath(const std::filesystem::path& path) {
    // A path ending in Boards/Custom7.txt shows as those two parts; a bare file name has no folder
    // and shows alone.
    const std::filesystem::path folder = path.parent_path().filename();
    return folder.empty() ? path.filename().string() : (folder / path.filename()).string();
}

// Zero stands for no usable number: from_chars leaves `value` untouched when the text is empty,
// starts with no digit or is too large for an int. "007" gives 7.
int NumberOf(const std::string& digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

void EditorScreen::Awake() {
    BecomeCurrent();
    if (BoardManager::instance)
        BoardManager::instance->EditMode = true;
}

// The scene fills in OpenLevel only after the panel and this component are made, so it is read
// here. The level goes through the draft's number field as if typed, and a number outside the
// campaign is reported in the status line.
void EditorScreen::Start() {
    if (OpenLevel > 0) {
        draft.SetLevelNumber(OpenLevel);
        OpenCampaignLevel();
    } else {
        NewBoard();
    }
}

void EditorScreen::Update() {
    TakeTypedText();
}

void EditorScreen::TakeTypedText() {
    const std::string& typed = engine::Input::typedText();
    if (typed.empty())
        return;
    // Several characters can arrive in one frame, and a backspace is one of them, so they are
    // applied in order and the panel is redrawn once at the end.
    for (char character : typed) {
        if (character == engine::TYPED_BACKSPACE)
            draft.Backspace();
        else
            draft.Type(character);
    }
    ShowDraft();
}

// Redraws every control from the draft and `trying`, so a handler changes the draft first and then
// calls this; nothing is updated piece by piece.
void EditorScreen::ShowDraft() {
    // The focused field is lit and shows a caret where the next character goes; a level
    // number that the next digit replaces shows in gold instead.
    const bool numberFocused = draft.Focus() == LevelDraft::Field::LevelNumber;
    const bool numberWhole = numberFocused && draft.LevelNumberFresh();
    // A focused "12" shows as "12|" while digits are appended, and as a gold "12" without a caret
    // when the next digit starts a new number.
    SetText(EditModeLevelNumber,
            draft.LevelNumber() + (numberFocused && !numberWhole ? std::string(1, CARET) : ""));
    if (EditModeLevelNumber)
        EditModeLevelNumber->color = numberWhole ? kit::TITLE_GOLD : kit::TEXT_WHITE;
    const bool titleFocused = !numberFocused;
    const bool untitled = draft.Title().empty();
    // An empty title shows, dimmed, the one the file gets.
    SetText(Title, (untitled && !titleFocused ? draft.DefaultTitle() : draft.Title()) +
                       (titleFocused ? std::string(1, CARET) : ""));
    if (Title)
        Title->color = untitled && !titleFocused ? kit::TEXT_SOFT : kit::TEXT_WHITE;
    if (LevelNumberField)
        LevelNumberField->color = numberFocused ? FOCUSED_FIELD : TYPED_FIELD;
    if (TitleField)
        TitleField->color = titleFocused ? FOCUSED_FIELD : TYPED_FIELD;
    SetText(ComputerLevel, std::to_string(draft.AiLevel()) + ": " + OpponentName(draft.AiLevel()));
    SetText(BossFlag, text::Tr(draft.IsBoss() ? text::Mark("Boss: yes") : text::Mark("Boss: no")));
    const auto [sizeX, sizeY] = draft.Size();
    SetText(ShapeSize, std::to_string(sizeX) + " x " + std::to_string(sizeY));
    SetText(ShapeStyle, StyleName(draft.Style()));
    // The button names what the next press does, so it says Edit during a trial.
    SetText(PlayLabel, text::Tr(trying ? text::Mark("Edit") : text::Mark("Play")));
    if (PlayIcon)
        PlayIcon->sprite = trying ? EditSprite : PlaySprite;
}

// Starts with a semicolon because it is appended to a finished status message. It reads what the
// last draft.Open found, so ask for it after opening.
std::string EditorScreen::TitleCutNote() const {
    return draft.OpenedTitleCut() ? text::Tr("; title shortened to what the field takes") : "";
}

void EditorScreen::SetStatus(const std::string& text) {
    SetText(Status, text);
}

// Ends any trial and builds the board from `levelText`. The text is not read back into the draft,
// so callers bring the draft up to date first. The panel is redrawn even when the board could not
// be built.
void EditorScreen::EditBoard(const std::string& levelText) {
    BoardManager* board = BoardManager::instance;
    trying = false;
    if (board)
        board->EditMode = true;
    if (board && board->CreateBoardFromText(levelText)) {
        // Playable blockers show, so that a press can open them again; the cells with x + y
        // odd stay hidden: they are never part of the board.
        const CellControllerGrid& cells = board->GetBoard();
        // Cell (1, 1) has an even sum and is shown; (0, 1) has an odd one and is left alone.
        for (int x = 0; x < cells.SizeX(); ++x) {
            for (int y = 0; y < cells.SizeY(); ++y) {
                if ((x + y) % 2 == 0 && cells.At(x, y))
                    cells.At(x, y)->gameObject->SetActive(true);
            }
        }
    }
    ShowDraft();
}

// During a trial this is the text kept at its start, so neither the moves played nor panel changes
// made meanwhile are in it. Without a board manager it is also the kept text, which is empty
// before the first trial.
std::string EditorScreen::EditedText() const {
    if (trying || !BoardManager::instance)
        return editedText;
    return draft.Export(BoardManager::instance->CellTypes());
}

void EditorScreen::OnClickLevelNumber() {
    draft.FocusOn(LevelDraft::Field::LevelNumber);
    ShowDraft();
}

void EditorScreen::OnClickTitle() {
    draft.FocusOn(LevelDraft::Field::Title);
    ShowDraft();
}

// Stepping only changes the number in the field; the board stays until one of the open buttons is
// pressed.
void EditorScreen::OnClickLevelDown() {
    draft.PreviousLevelNumber();
    ShowDraft();
}

void EditorScreen::OnClickLevelUp() {
    draft.NextLevelNumber();
    ShowDraft();
}

// Changes the draft only: a trial already running keeps the board built from its stored text.
void EditorScreen::OnClickWeaker() {
    draft.WeakerComputer();
    ShowDraft();
}

void EditorScreen::OnClickStronger() {
    draft.StrongerComputer();
    ShowDraft();
}

void EditorScreen::OnClickBoss() {
    draft.ToggleBoss();
    ShowDraft();
}

// The size and the style describe the next new shape. The board on screen keeps its own until
// NewBoard is pressed.
void EditorScreen::OnClickSizeDown() {
    draft.PreviousSize();
    ShowDraft();
}

void EditorScreen::OnClickSizeUp() {
    draft.NextSize();
    ShowDraft();
}

void EditorScreen::OnClickStyleDown() {
    draft.PreviousStyle();
    ShowDraft();
}

void EditorScreen::OnClickStyleUp() {
    draft.NextStyle();
    ShowDraft();
}

// Replaces the edited board at once, without asking, and ends a running trial through EditBoard.
void EditorScreen::NewBoard() {
    const CellGrid grid = draft.NewShape();
    EditBoard(draft.Export(grid));
    const auto [sizeX, sizeY] = draft.Size();
    SetStatus(text::Fill(text::Tr("New {1} board, {2} x {3}"),
                         {StyleName(draft.Style()), std::to_string(sizeX), std::to_string(sizeY)}));
}

void EditorScreen::OpenCampaignLevel() {
    if (draft.LevelNumber().empty()) {
        SetStatus(text::Tr(NO_NUMBER));
        return;
    }
    const int level = NumberOf(draft.LevelNumber());
    const std::vector<std::string>* levels =
        GameManager::instance ? &GameManager::instance->Levels : nullptr;
    // Numbers count from 1 and the list from 0: with 40 levels, 1 to 40 pass and read entries 0 to
    // 39. A number too large for an int arrives as 0 and is refused here. Testing for less than 1
    // first keeps the cast from wrapping.
    if (!levels || level < 1 || static_cast<size_t>(level) > levels->size()) {
        const size_t count = levels ? levels->size() : 0;
        SetStatus(text::Fill(text::TrN("No campaign level {1}: the campaign has {2} level",
                                       "No campaign level {1}: the campaign has {2} levels", count),
                             {draft.LevelNumber(), std::to_string(count)}));
        return;
    }
    try {
        // Open throws on an unreadable text before EditBoard runs, so the board on screen, or the
        // trial, stays.
        const CellGrid grid = draft.Open((*levels)[level - 1]);
        EditBoard(draft.Export(grid));
        SetStatus(
            text::Fill(text::Tr("Campaign level {1}: {2}"), {draft.LevelNumber(), draft.Title()}) +
            TitleCutNote());
    } catch (const LevelTextError& error) {
        SetStatus(text::Fill(text::Tr("Campaign level {1} cannot be read: {2}"),
                             {draft.LevelNumber(), error.what()}));
    }
}

void EditorScreen::OpenCustomLevel() {
    const auto name = CustomLevelFileName(draft.LevelNumber());
    if (!name) {
        SetStatus(text::Tr(NO_NUMBER));
        return;
    }
    const std::filesystem::path path = ExportFolder / *name;
    // Binary mode hands over the bytes as stored, without line end conversion on any platform.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        SetStatus(text::Fill(text::Tr("No saved level {1}"), {ShortPath(path)}));
        return;
    }
    // This local does not get in the way of text::Tr below: a name before :: is looked up only
    // among namespaces and types.
    std::ostringstream text;
    text << file.rdbuf();
    try {
        const CellGrid grid = draft.Open(text.str());
        EditBoard(draft.Export(grid));
        SetStatus(text::Fill(text::Tr("Opened {1}"), {ShortPath(path)}) + TitleCutNote());
    } catch (const LevelTextError& error) {
        SetStatus(text::Fill(text::Tr("{1} cannot be read: {2}"), {*name, error.what()}));
    }
}

void EditorScreen::PlayOrEdit() {
    BoardManager* board = BoardManager::instance;
    if (!board)
        return;
    if (trying) {
        // Rebuilds from the kept text, which drops every move of the trial. EditBoard also clears
        // `trying` and turns edit mode back on.
        EditBoard(editedText);
        SetStatus(text::Tr("Editing again"));
        return;
    }
    // Must be taken before `trying` is set and before the board is rebuilt: afterwards EditedText
    // would return the kept text, and the cells would be those of the trial.
    editedText = EditedText();
    board->EditMode = false;
    // On failure edit mode comes back and `trying` is still false, so the next press attempts a
    // trial again instead of going back to editing.
    if (!board->CreateBoardFromText(editedText)) {
        board->EditMode = true;
        SetStatus(text::Tr("This board cannot be played"));
        return;
    }
    trying = true;
    ShowDraft();
    // The finished game is tested first, since the second message is for a game that goes on while
    // only the player's side is stuck.
    const GameRules* rules = board->Rules();
    if (rules && rules->IsGameOver()) {
        // The board was full, or no side could move: the rules ended it as it was built.
        SetStatus(text::Tr("No one can move on this board"));
    } else if (rules && !rules->PlayerCanMakeMove(CellType::Player1)) {
        SetStatus(text::Tr("Your pieces cannot move: press Edit"));
    } else {
        SetStatus(text::Fill(text::Tr("Your move, against the {1} computer"),
                             {OpponentName(draft.AiLevel())}));
    }
}

void EditorScreen::SaveBoard() {
    if (!engine::Application::isDevelopmentBuild())
        return;
    // Saving during a trial writes the board as it was before the trial, though under the number
    // now in the field.
    const std::string text = EditedText();
    try {
        // The file is written before the text is checked, so an unfinished board can be saved too.
        // The check only adds to the message, and only its first problem is shown.
        const std::filesystem::path path = SaveCustomLevel(ExportFolder, draft.LevelNumber(), text);
        const std::vector<std::string> problems = CheckLevelText(text);
        SetStatus(problems.empty()
                      ? text::Fill(text::Tr("Saved {1}"), {ShortPath(path)})
                      : text::Fill(text::Tr("Saved {1}; not yet a campaign level: {2}"),
                                   {ShortPath(path), problems.front()}));
    } catch (const std::invalid_argument&) {
        SetStatus(text::Tr("Not saved: the level number must be 1 to 6 digits"));
    } catch (const FileWriteError& error) {
        SetStatus(
            text::Fill(text::Tr("Not saved: {1} ({2})"), {error.reason, ShortPath(ExportFolder)}));
    }
}

engine::Sequence EditorScreen::UpdateScore(int player1Score, int player2Score, float pause) {
    co_await engine::Seconds{pause};
    // Tested after the pause: if the player went back to editing meanwhile, a late score must not
    // replace the status line.
    if (trying)
        SetStatus(text::Fill(text::Tr("You {1} : {2} computer"),
                             {std::to_string(player1Score), std::to_string(player2Score)}));
}

void EditorScreen::ShowWinner(const GameResult& gameResult) {
    const PieceCounts& counts = gameResult.Counts;
    const std::string score =
        std::to_string(counts.Player1) + " : " + std::to_string(counts.Player2);
    // Whole sentences are marked, not fragments, so that each translation can place the score,
    // such as "20 : 17", where it needs it. A result won by neither side reads as a draw.
    const char* result = gameResult.Winner == WinType::Player1
                             ? text::Mark("You win {1}; press Edit to change the board")
                         : gameResult.Winner == WinType::Player2
                             ? text::Mark("The computer wins {1}; press Edit to change the board")
                             : text::Mark("A draw {1}; press Edit to change the board");
    SetStatus(text::Fill(text::Tr(result), {score}));
}

void EditorScreen::ShowNoMoreMoves() {
    SetStatus(text::Tr("No more moves: the computer fills the board"));
}

void EditorScreen::UpdateCamera(int x, int y) {
    FitBoardCamera(GameBoard, GameCamera, x, y);
}

void EditorScreen::ShowBossLevel(bool) {
    // The boss flag shows on its own control.
}

}  // namespace hexaflip

/*
 * Builds the dialog shown after a game and fills it with the result. BuildGameOverDialog makes the
 * card, gives its parts a portrait and a landscape place, and stores pointers to them in the
 * component. Init then writes one game's outcome: the texts, stars and counts, whether Next level
 * is offered, the card's fit to that, and a miniature of the board read from BoardManager. The
 * miniature is rebuilt from nothing on each Init, so the board must still hold the final position
 * when Init runs.
 */
#include "screens/GameOverDialog.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "board/SideNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "kit/LabelText.h"
#include "kit/OrientationLayout.h"
#include "play/BoardManager.h"
#include "play/CellController.h"
#include "screens/GamePlayManager.h"
#include "screens/LevelItem.h"
#include "screens/ManagerCall.h"
#include "session/GameManager.h"
#include "text/Translation.h"

namespace hexaflip {

namespace {

namespace ui = engine::ui;
using engine::Vector2;

}  // namespace

// Takes the smaller of a size by columns and a size by rows: 9 by 15 gives min(17.5, 16.5) = 16.5.
// A count that isn't listed leaves its side at 100, so the other side decides; with neither listed
// the result is 100. The absolute size matters little, since LayOutMiniBoard scales the block to
// its room, but the spacing is derived from it.
float GameOverDialog::TileSize(int w, int h) {
    float fromWidth = 100;
    switch (w) {
        case 7:
            fromWidth = 22;
            break;
        case 9:
            fromWidth = 17.5f;
            break;
        case 11:
            fromWidth = 14;
            break;
        case 13:
            fromWidth = 12;
            break;
        case 15:
            fromWidth = 10;
            break;
        default:
            break;
    }
    float fromHeight = 100;
    switch (h) {
        case 13:
            fromHeight = 19;
            break;
        case 15:
            fromHeight = 16.5f;
            break;
        case 17:
            fromHeight = 14.5f;
            break;
        case 19:
            fromHeight = 13;
            break;
        default:
            break;
    }
    return std::min(fromWidth, fromHeight);
}

// The constant halves don't scale with the tile, so the overlap is not quite proportional: a tile
// of 16.5 gives -3.625 across and -8.75 down, a little over half its height.
Vector2 GameOverDialog::TileSpacing(float s) {
    // Negative: neighbouring tiles overlap as the board's cells do.
    return {0.5f - 0.25f * s, -0.5f - 0.5f * s};
}

// Empty cells and blockers get a fully transparent colour instead of being left out, because each
// tile has to keep its slot in the grid.
engine::Color GameOverDialog::TileColor(CellType type) {
    switch (type) {
        case CellType::Player1:
            return {0.89f, 0.17f, 0.15f, 1};
        case CellType::Player2:
            return {0.1f, 0.5f, 0.7f, 1};
        case CellType::Empty:
        case CellType::Blocker:
            break;
    }
    return {1, 1, 1, 0};
}

// Can run again on the same dialog: each label it uses is written on every path, so no text stays
// from the game before.
void GameOverDialog::Init(const GameResult& gameResult, bool twoPlayers) {
    const WinType winner = gameResult.Winner;
    ClearAllCells();
    if (SoundManager::instance)
        SoundManager::instance->StopMusic();

    // The title stays "Game Over" for a loss, a draw and both two-player wins; only beating the
    // computer changes it.
    std::string title = text::Tr("Game Over"), result;
    switch (winner) {
        case WinType::Player1:
            if (twoPlayers) {
                result = text::Tr("Player one is victorious!");
            } else {
                title = text::Tr("Victory");
                result = text::Tr("You won!");
            }
            break;
        case WinType::Player2:
            result = twoPlayers ? text::Tr("Player two is victorious!") : text::Tr("You lost!");
            break;
        case WinType::Draw:
            result = text::Tr(DRAW_TEXT);
            break;
    }
    kit::SetLabelText(Title, title);
    kit::SetLabelText(ResultText, result);
    kit::SetLabelText(Player1Caption, SideNamesFor(twoPlayers).Player1);
    kit::SetLabelText(Player2Caption, SideNamesFor(twoPlayers).Player2);

    // Can be null; then the best score is left empty and Next level is hidden.
    const GameState* state = GameManager::SavedRecord();
    // The stars of this game, beside the result of a one-player win.
    kit::SetLabelText(Stars, LevelItem::StarsText(twoPlayers ? 0 : gameResult.Stars));
    std::string best;
    if (state && !twoPlayers)
        best = text::Fill(text::Tr("Best score: {1}"),
                          {std::to_string(state->GetScore(state->CurrentLevel))});
    kit::SetLabelText(LevelScore, best);
    if (NextButton) {
        // The next level has to be unlocked already: on level 4 the button needs UnlockedLevels of
        // at least 5. A win that unlocks a level must therefore be recorded before Init.
        NextButton->SetActive(state && !twoPlayers &&
                              state->UnlockedLevels >= state->CurrentLevel + 1);
    }
    // Must follow the switch above, because it reads whether the button is active.
    FitCard();
    kit::SetLabelText(Player1Score, std::to_string(gameResult.Counts.Player1));
    kit::SetLabelText(Player2Score, std::to_string(gameResult.Counts.Player2));
    LayOutMiniBoard();
}

void GameOverDialog::FitCard() {
    if (Card == nullptr)
        return;
    // Without the next-level control its row goes: the portrait card loses it, the content
    // hanging from the top and the buttons from the bottom; beside the landscape miniature, on
    // a card as tall as the miniature wants, the texts and the controls close up to the middle.
    const bool nextShown = NextButton && NextButton->activeSelf();
    // Half the row's height, because the two groups close up from both sides: the upper one moves
    // down and the lower one up by the same amount, which together takes up the whole row.
    const float shift = nextShown ? 0 : LANDSCAPE_NEXT_ROW / 2;
    if (auto* layout = gameObject->GetComponent<kit::AspectLayout>()) {
        for (ui::RectTransform* part : ColumnTop)
            layout->Offset(part, {0, -shift});
        for (ui::RectTransform* part : ColumnFoot)
            layout->Offset(part, {0, shift});
    }
    // Worked out from the constant, not from the present height, so repeated games don't shrink
    // the card further. In landscape the height is left alone.
    if (!kit::IsLandscape())
        Card->sizeDelta.y = CARD_HEIGHT - (nextShown ? 0 : NEXT_ROW_HEIGHT);
}

void GameOverDialog::ClearAllCells() {
    if (MiniBoard == nullptr)
        return;
    // Collected first: destroying changes the list of children.
    std::vector<engine::Transform*> tiles = MiniBoard->children();
    for (engine::Transform* tile : tiles)
        engine::Destroy(tile->gameObject);
}

// Needs the old tiles cleared by ClearAllCells first, otherwise the new ones would be added to
// them.
void GameOverDialog::LayOutMiniBoard() {
    if (MiniBoard == nullptr || BoardManager::instance == nullptr)
        return;
    const CellControllerGrid& board = BoardManager::instance->GetBoard();
    const int w = board.SizeX(), h = board.SizeY();
    auto* grid = MiniBoard->gameObject->GetComponent<ui::GridLayout>();
    const float s = TileSize(w, h);
    const Vector2 spacing = TileSpacing(s);
    if (grid) {
        grid->columnCount = w;
        grid->cellSize = {s, s};
        grid->spacing = spacing;
    }
    if (w <= 0)
        return;
    // Column by column from the bottom, matching the vertical start axis and the lower left start
    // corner set in BuildGameOverDialog. The grid places tiles by their order, so swapping the
    // loops would scramble the picture.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            engine::GameObject* tile = engine::Instantiate(TileMini, MiniBoard);
            tile->name = "TileMini_" + std::to_string(x) + "x" + std::to_string(y);
            const CellController* cell = board.At(x, y);
            if (auto* image = tile->GetComponent<ui::Image>())
                image->color = TileColor(cell ? cell->CellType : CellType::Empty);
            tile->transform->localScale = {1, 1, 1};
            // The template comes inactive, so the tile is shown only once its colour and scale are
            // set.
            tile->SetActive(true);
        }
    }
    // The tiles' block, scaled to fill the room it has in the dialog.
    const Vector2 block{w * s + (w - 1) * spacing.x, h * s + (h - 1) * spacing.y};
    if (auto* rect = MiniBoard->gameObject->GetComponent<ui::RectTransform>();
        rect && block.x > 0 && block.y > 0) {
        rect->sizeDelta = block;
        // One factor for both directions keeps the tiles' shape, and the smaller one fits both.
        // For 9 by 15 tiles of 16.5 the block is 119.5 by 125, so the factor is min(5.19, 4.24) =
        // 4.24.
        const float scale = std::min(MiniBoardRoom.x / block.x, MiniBoardRoom.y / block.y);
        MiniBoard->localScale = {scale, scale, 1};
    }
}

engine::GameObject* BuildGameOverDialog(const kit::Kit& kit, engine::Transform* canvas) {
    using kit::Icon;
    using kit::Style;
    kit::Dialog dialog = kit::MakeDialog(kit, "DialogGameOver", canvas, text::Tr("Game Over"),
                                         {940, GameOverDialog::CARD_HEIGHT});
    auto* over = dialog.panel->gameObject->AddComponent<GameOverDialog>();
    over->Card = dialog.card->gameObject->GetComponent<ui::RectTransform>();
    over->Title = dialog.title;
    engine::Transform* card = dialog.card;
    // Landscape: the miniature on the left, the texts and the controls on the right.
    engine::Transform* holder = dialog.panel->transform;
    kit::LandscapeCard(holder, dialog, GameOverDialog::LANDSCAPE_CARD);
    constexpr float TEXTS_X = 460;  // the right column's middle
    over->ResultText = kit::Text("ResultText", card, kit::TOP_CENTER, {-120, -120}, {620, 90}, "",
                                 kit::HEADING_SIZE);
    over->Stars = kit::Text("Stars", card, kit::TOP_CENTER, {300, -120}, {240, 90}, "",
                            kit::HEADING_SIZE, kit::TITLE_GOLD);
    // The right column keeps the portrait distances between the parts, moved by TEXTS_X: the
    // result at 340 and the stars at 760, as far apart as -120 and 300.
    kit::Landscape(holder, over->ResultText, kit::TOP_CENTER, {TEXTS_X - 120, -120});
    kit::Landscape(holder, over->Stars, kit::TOP_CENTER, {TEXTS_X + 300, -120});

    // The two counts, each in its side's colour.
    struct Side {
        const char* name;
        float x;
        engine::Color color;
        ui::Label** caption;
        ui::Label** score;
    };
    // Pointers to the component's own fields, so the loop below can fill the captions and scores
    // while it builds both wells alike.
    const Side sides[] = {
        {"Player1", -215, kit::PLAYER1_TEXT, &over->Player1Caption, &over->Player1Score},
        {"Player2", 215, kit::PLAYER2_TEXT, &over->Player2Caption, &over->Player2Score},
    };
    for (const Side& side : sides) {
        kit::SlicedImage* count = kit::Well(kit, std::string(side.name) + "Count", card,
                                            kit::TOP_CENTER, {side.x, -230}, {390, 200});
        kit::Landscape(holder, count, kit::TOP_CENTER, {TEXTS_X + side.x, -230});
        engine::Transform* well = count->transform;
        *side.caption = kit::Text(std::string(side.name) + "Caption", well, kit::TOP_CENTER,
                                  {0, -14}, {360, 56}, "", kit::BODY_SIZE, side.color);
        *side.score = kit::Text(std::string(side.name) + "Score", well, kit::BOTTOM_CENTER, {0, 14},
                                {360, 112}, "0", 92, side.color);
    }

    kit::SlicedImage* roomWell =
        kit::Well(kit, "MiniBoardRoom", card, kit::TOP_CENTER, {0, -455}, {660, 570});
    kit::Landscape(holder, roomWell, kit::MIDDLE_LEFT, {40, 0}, 1.38f);
    engine::Transform* room = roomWell->transform;
    engine::ui::RectTransform* mini = kit::Box("MiniBoard", room, kit::CENTER, {0, 0}, {1, 1});
    auto* grid = mini->gameObject->AddComponent<ui::GridLayout>();
    grid->startAxis = ui::GridLayout::Axis::Vertical;
    grid->startCorner = ui::GridLayout::Corner::LowerLeft;
    grid->childAlignment = {0.5f, 0.5f};
    over->MiniBoard = mini->transform;
    // The well of 660 by 570 less 20 on each side.
    over->MiniBoardRoom = {620, 530};
    const engine::Sprite tile = kit.miniTile;
    // Captures a copy of the sprite, not the kit, since the function is called after this one has
    // returned and `kit` is only a reference.
    over->TileMini = [tile] {
        auto* object = engine::GameObject::Create("TileMini");
        object->AddComponent<ui::RectTransform>();
        auto* image = object->AddComponent<ui::Image>();
        image->sprite = tile;
        image->raycastTarget = false;
        object->SetActive(false);
        return object;
    };

    over->LevelScore = kit::Text("LevelScore", card, kit::TOP_CENTER, {0, -1045}, {860, 70}, "",
                                 kit::BODY_SIZE, kit::TITLE_GOLD);
    kit::Landscape(holder, over->LevelScore, kit::TOP_CENTER, {TEXTS_X, -460});

    // The row of Menu and Restart is wide enough for both captions at the full button size, so
    // the three controls read alike; Next level sits above it, as wide as the row.
    over->NextButton = kit::MakeButton(kit, card, kit::BOTTOM_CENTER, {0, 240}, {880, 160},
                                       "NextButton", text::Tr("Next level"), Icon::Next,
                                       Style::Main, CallManager(&GamePlayManager::NextLevel))
                           ->gameObject;
    // A restart from here is free: the game is over, nothing is abandoned.
    over->RestartButton =
        kit::MakeButton(kit, card, kit::BOTTOM_CENTER, {225, 60}, {430, 150}, "RestartButton",
                        text::Tr("Restart"), Icon::Restart, Style::Neutral,
                        CallManager([](GamePlayManager& m) { m.RestartGame(false); }))
            ->gameObject;
    // Two buttons of 430 centred at -225 and 225 reach from -440 to 440, the 880 of Next level,
    // with a gap of 20 between them.
    over->ExitButton = kit::MakeButton(kit, card, kit::BOTTOM_CENTER, {-225, 60}, {430, 150},
                                       "ExitButton", text::Tr("Menu"), Icon::Home, Style::Neutral,
                                       CallManager(&GamePlayManager::GoToMainMenu))
                           ->gameObject;
    kit::Landscape(holder, over->NextButton->GetComponent<ui::Button>(), kit::BOTTOM_CENTER,
                   {TEXTS_X, 240});
    kit::Landscape(holder, over->RestartButton->GetComponent<ui::Button>(), kit::BOTTOM_CENTER,
                   {TEXTS_X + 225, 60});
    kit::Landscape(holder, over->ExitButton->GetComponent<ui::Button>(), kit::BOTTOM_CENTER,
                   {TEXTS_X - 225, 60});
    auto rectOf = [](engine::GameObject* part) { return part->GetComponent<ui::RectTransform>(); };
    // The parent of a score label is its well, so caption and count move together with it.
    over->ColumnTop = {rectOf(over->ResultText->gameObject), rectOf(over->Stars->gameObject),
                       rectOf(over->Player1Score->transform->parent()->gameObject),
                       rectOf(over->Player2Score->transform->parent()->gameObject),
                       rectOf(over->LevelScore->gameObject)};
    // Next level isn't in either group: these are shifted only when it is hidden.
    over->ColumnFoot = {rectOf(over->RestartButton), rectOf(over->ExitButton)};
    auto* keys = dialog.panel->gameObject->AddComponent<kit::DialogControls>();
    keys->Main = over->NextButton->GetComponent<ui::Button>();
    keys->Alternate = over->RestartButton->GetComponent<ui::Button>();
    keys->Back = over->ExitButton->GetComponent<ui::Button>();
    return dialog.panel->gameObject;
}

}  // namespace hexaflip

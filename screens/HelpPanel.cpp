/*
 * Builds the how-to-play screen and turns its pages. BuildHelpPanel makes the sprites, then four
 * example pages and a hearts page that all fill the same column, and hands the pages, dots,
 * buttons and key controls to a HelpScreen component. From then on HelpScreen::ShowPage decides
 * what is visible: it switches one page on and the others off, and sets the dots and buttons to
 * match. Positions are given first for a tall window, and kit::Landscape adds a second place for a
 * landscape one.
 */
#include "screens/HelpPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/BoardColors.h"
#include "art/ShapeArt.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
#include "screens/ManagerCall.h"
#include "session/GameManager.h"
#include "text/Translation.h"

namespace hexaflip {

namespace {

namespace ui = engine::ui;
using engine::Transform;
using engine::Vector2;

// Canvas units per board unit in the examples.
constexpr float UNIT = 140;
// A tall window shows a page as one column as tall as its content, the controls right below the
// longest page's text rather than at the foot of a phone's screen.
constexpr Vector2 PORTRAIT{1080, 1700};
// A landscape window shows a page's picture on the left and its heading and text on the right.
constexpr Vector2 LANDSCAPE{2200, 1050};
// A quarter of LANDSCAPE's width, 2200 / 4 = 550: negative for the picture's side, positive for
// the text's. If LANDSCAPE.x changes, this has to change with it.
constexpr float LANDSCAPE_HALF = 550;  // from the middle to a side's middle
constexpr float LANDSCAPE_SCALE = 1.45f;

struct ExampleSprites {
    // MakeExampleSprites fills these by position, so the order here and in its return list must
    // stay the same.
    engine::Sprite tile, player1, player2, selected, clone, jump;
};

// Draws the pictures at about the size they take on the canvas, one pixel to a canvas unit, with
// UNIT turning board units into both.
ExampleSprites MakeExampleSprites() {
    namespace art = ShapeArt;
    using namespace BoardColors;
    const int w = static_cast<int>(std::lround(art::HEX_TILE_WIDTH * UNIT));
    const int h = static_cast<int>(std::lround(art::HEX_TILE_HEIGHT * UNIT));
    // 0.62 * 140 = 86.8, rounded to 87 pixels. DrawPatch gives the piece's box the same 0.62, so
    // the two factors belong together.
    const int piece = static_cast<int>(std::lround(0.62f * UNIT));
    const int ring = static_cast<int>(0.84f * UNIT);
    const auto sprite = [](const char* name, const std::function<engine::Image()>& draw) {
        return engine::KeptSprite(std::string("help/") + name, draw);
    };
    return {sprite("tile", [&] { return art::HexTile(w, h, TILE_FILL, TILE_RIM); }),
            sprite("player1", [&] { return art::GlossyGem(piece, PLAYER1_COLOR); }),
            sprite("player2", [&] { return art::FacetedGem(piece, PLAYER2_COLOR); }),
            sprite("selected", [&] { return art::SelectionRing(ring, SELECTED_COLOR); }),
            sprite("clone", [&] { return art::CloneMarker(w, h, CLONE_COLOR); }),
            sprite("jump", [&] { return art::JumpMarker(w, h, JUMP_COLOR); })};
}

// One cell of an example: '1' or '2' for a piece; 's' selected, 'c' a clone destination, 'j' a
// jump destination.
struct Cell {
    int x, y;
    // A blank in either field draws nothing for it, so a cell can show a piece alone, a mark alone
    // or both.
    char piece;
    char mark;
};

// A patch of three columns and seven rows of the board, cells where x + y is even.
void DrawPatch(const ExampleSprites& art, Transform* parent, Vector2 centre,
               const std::vector<Cell>& cells) {
    // Column 1, row 3 falls on the centre. Columns stand 0.72 * 140 = 100.8 units apart and rows
    // 0.42 * 140 = 58.8. A neighbour two rows away in the same column is therefore 117.6 units
    // off, and one a column and a row away about 116.7, which keeps the hexagons evenly spaced.
    auto at = [&](int x, int y) {
        return Vector2{centre.x + (x - 1) * 0.72f * UNIT, centre.y + (y - 3) * 0.42f * UNIT};
    };
    const Vector2 tileSize{ShapeArt::HEX_TILE_WIDTH * UNIT, ShapeArt::HEX_TILE_HEIGHT * UNIT};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 7; ++y) {
            // Every other row of a column is skipped, which leaves 4 + 3 + 4 = 11 tiles.
            if ((x + y) % 2 == 0)
                kit::Picture("Tile", parent, kit::CENTER, at(x, y), tileSize, art.tile);
        }
    }
    // Tiles are created first, then a cell's mark, then its piece. They share one point and
    // overlap, so keep this order.
    for (const Cell& c : cells) {
        const Vector2 p = at(c.x, c.y);
        if (c.mark == 'c')
            kit::Picture("Clone", parent, kit::CENTER, p, tileSize, art.clone);
        if (c.mark == 'j')
            kit::Picture("Jump", parent, kit::CENTER, p, tileSize, art.jump);
        if (c.mark == 's')
            kit::Picture("Selected", parent, kit::CENTER, p, {0.84f * UNIT, 0.84f * UNIT},
                         art.selected);
        // A blank piece is tested for here because the choice of sprite below takes anything other
        // than '1' as the second player.
        if (c.piece == '1' || c.piece == '2') {
            kit::Picture("Piece", parent, kit::CENTER, p, {0.62f * UNIT, 0.62f * UNIT},
                         c.piece == '1' ? art.player1 : art.player2);
        }
    }
}

// Before on the left, after on the right, an arrow between.
void DrawExample(const kit::Kit& kit, const ExampleSprites& art, Transform* holder, Transform* page,
                 const std::vector<Cell>& before, const std::vector<Cell>& after) {
    // Both patches and the arrow are children of this box, so the single landscape place given to
    // it moves the whole picture.
    ui::RectTransform* box = kit::Box("Example", page, kit::TOP_CENTER, {0, -400}, {1000, 560});
    kit::Landscape(holder, box, kit::TOP_CENTER, {-LANDSCAPE_HALF, -240});
    Transform* area = box->transform;
    DrawPatch(art, area, {-300, 0}, before);
    kit::Picture("Arrow", area, kit::CENTER, {0, 0}, {110, 110}, kit.Icon(kit::Icon::ArrowRight),
                 kit::TITLE_GOLD);
    DrawPatch(art, area, {300, 0}, after);
}

// The page's paragraph, in lines as wide as its language needs; somewhat narrower than the
// page, so that the lines read as a column.
void Lines(Transform* holder, Transform* page, const std::string& paragraph) {
    // The paragraph is wrapped once, to 900 units inside text boxes of 1000, and the same lines
    // serve both window shapes. Only their starting heights differ.
    constexpr float LINE_WIDTH = 900;
    float y = -1060;
    float landscapeY = -390;
    for (const std::string& line : kit::WrappedLines(paragraph, kit::BODY_SIZE, LINE_WIDTH)) {
        kit::Landscape(
            holder,
            kit::Text("Line", page, kit::TOP_CENTER, {0, y}, {1000, 64}, line, kit::BODY_SIZE),
            kit::TOP_CENTER, {LANDSCAPE_HALF, landscapeY});
        // Both heights go down by the same step, so a third line stands at -1200 in a tall window
        // and at -530 in a landscape one.
        y -= 70;
        landscapeY -= 70;
    }
}

// Makes an empty page with its heading and returns its transform for the caller to fill. The page
// covers the whole column, on top of its fellow pages, which is why ShowPage must leave just one
// of them active.
Transform* Page(Transform* holder, const std::string& name, Transform* column,
                const std::string& heading) {
    Transform* page = kit::Fill(name, column)->transform;
    kit::Landscape(holder,
                   kit::Text("Heading", page, kit::TOP_CENTER, {0, -280}, {1000, 100}, heading,
                             kit::HEADING_SIZE * 1.1f),
                   kit::TOP_CENTER, {LANDSCAPE_HALF, -250});
    return page;
}

}  // namespace

void HelpScreen::OnEnable() {
    ShowPage(0);
}

// Takes any number and clamps it, so NextPage on the last page and PreviousPage on the first stay
// where they are. With five pages, a request for page 5 gives page 4.
void HelpScreen::ShowPage(int page) {
    // Without pages, last would be -1 and std::clamp would get an upper bound below its lower one,
    // which is undefined. The return also covers a component enabled before its pages have been
    // added.
    if (Pages.empty())
        return;
    const int last = static_cast<int>(Pages.size()) - 1;
    page_ = std::clamp(page, 0, last);
    for (int i = 0; i <= last; ++i) {
        Pages[i]->SetActive(i == page_);
        // Pages without a dot are allowed, so the dots can be added after the pages or left out.
        if (i < static_cast<int>(Dots.size()))
            Dots[i]->color = i == page_ ? kit::TITLE_GOLD : kit::CARD_BORDER;
    }
    if (BackButton)
        BackButton->gameObject->SetActive(page_ > 0);
    // Next and Done stand on the same spot, and these two opposite conditions show exactly one of
    // them.
    if (NextButton)
        NextButton->gameObject->SetActive(page_ < last);
    if (DoneButton)
        DoneButton->gameObject->SetActive(page_ == last);
    // The main control follows the button in view, so it turns pages up to the last one and closes
    // the help there.
    if (Keys)
        Keys->Main = page_ < last ? NextButton : DoneButton;
}

ui::Panel* BuildHelpPanel(const kit::Kit& kit, Transform* canvas) {
    using kit::Icon;
    using kit::Style;
    // Made once and shared by the four example pages.
    const ExampleSprites art = MakeExampleSprites();
    ui::Panel* panel = kit::MakeScreen(kit, "HelpPanel", canvas);
    Transform* holder = panel->transform;
    ui::RectTransform* columnBox =
        kit::Box("Column", panel->transform, kit::CENTER, {0, 0}, PORTRAIT);
    kit::LandscapeFitted(holder, columnBox, LANDSCAPE, LANDSCAPE_SCALE);
    Transform* column = columnBox->transform;
    // Kept in a variable because the font size is fitted to the translated title, whose width
    // differs from one language to another.
    const std::string title = text::Tr("How to play");
    kit::Landscape(holder,
                   kit::Text("Title", column, kit::TOP_CENTER, {0, -110}, {800, 130}, title,
                             kit::FitFontSize(title, kit::TITLE_SIZE, 800), kit::TITLE_GOLD),
                   kit::TOP_CENTER, {0, -60});
    auto* help = panel->gameObject->AddComponent<HelpScreen>();

    // The move pages: a heading, the board before and after, and a few lines.
    struct ExamplePage {
        // Also the name of the page's object; it is not shown and not translated.
        const char* name;
        // Heading and paragraph are only marked for translation in the table; text::Tr translates
        // them in the loop that builds the pages.
        const char* heading;
        std::vector<Cell> before, after;
        const char* paragraph;
    };
    // The boards are written out by hand, not computed from the game's rules, so before and after
    // must be changed together. In Capture, the piece placed on (1, 3) turns its neighbours (2,
    // 2), (2, 4) and (1, 5), while (2, 6) is out of reach and keeps its side. In FullBoard,
    // filling (1, 3) takes the count from 6 against 4 to 10 against 1.
    const ExamplePage examples[] = {
        {"Clone",
         text::Mark("Clone"),
         {{1, 3, '1', 's'},
          {1, 1, ' ', 'c'},
          {1, 5, ' ', 'c'},
          {0, 2, ' ', 'c'},
          {0, 4, ' ', 'c'},
          {2, 2, ' ', 'c'},
          {2, 4, ' ', 'c'}},
         {{1, 3, '1', ' '}, {2, 4, '1', ' '}},
         text::Mark("Press one of your pieces, then a neighbouring cell: the piece clones, and "
                    "the one you had stays.")},
        {"Jump",
         text::Mark("Jump"),
         {{0, 3, '1', 's'},
          {2, 3, ' ', 'j'},
          {2, 1, ' ', 'j'},
          {2, 5, ' ', 'j'},
          {1, 0, ' ', 'j'},
          {1, 6, ' ', 'j'}},
         {{2, 3, '1', ' '}},
         text::Mark("Or press a cell two steps away: the piece jumps there and leaves its cell "
                    "empty.")},
        {"Capture",
         text::Mark("Capture"),
         {{0, 2, '1', 's'},
          {1, 3, ' ', 'c'},
          {2, 2, '2', ' '},
          {2, 4, '2', ' '},
          {1, 5, '2', ' '},
          {2, 6, '2', ' '}},
         {{0, 2, '1', ' '},
          {1, 3, '1', ' '},
          {2, 2, '1', ' '},
          {2, 4, '1', ' '},
          {1, 5, '1', ' '},
          {2, 6, '2', ' '}},
         text::Mark("Every enemy piece next to the cell you move to turns yours.")},
        {"FullBoard",
         text::Mark("The full board"),
         {{0, 0, '1', ' '},
          {0, 2, '1', ' '},
          {0, 4, '2', ' '},
          {0, 6, '2', ' '},
          {1, 1, '1', ' '},
          {1, 5, '2', ' '},
          {2, 0, '1', ' '},
          {2, 2, '1', ' '},
          {2, 4, '2', ' '},
          {2, 6, '1', ' '},
          {1, 3, ' ', 'c'}},
         {{0, 0, '1', ' '},
          {0, 2, '1', ' '},
          {0, 4, '1', ' '},
          {0, 6, '2', ' '},
          {1, 1, '1', ' '},
          {1, 3, '1', ' '},
          {1, 5, '1', ' '},
          {2, 0, '1', ' '},
          {2, 2, '1', ' '},
          {2, 4, '1', ' '},
          {2, 6, '1', ' '}},
         text::Mark("A side that cannot move lets the other play out the board. When no cell is "
                    "empty, more cells win.")},
    };
    for (const ExamplePage& example : examples) {
        Transform* page = Page(holder, example.name, column, text::Tr(example.heading));
        DrawExample(kit, art, holder, page, example.before, example.after);
        Lines(holder, page, text::Tr(example.paragraph));
        // The order of pushing is the order of reading; the hearts page is added after the loop
        // and so comes last.
        help->Pages.push_back(page->gameObject);
    }

    Transform* page = Page(holder, "Hearts", column, text::Tr("Hearts"));
    ui::RectTransform* heartsBox =
        kit::Box("Example", page, kit::TOP_CENTER, {0, -540}, {600, 320});
    kit::Landscape(holder, heartsBox, kit::TOP_CENTER, {-LANDSCAPE_HALF, -360});
    Transform* hearts = heartsBox->transform;
    // Hearts at -170, 0 and 170: two full and the third empty, the one the countdown below is for.
    for (int i = 0; i < 3; ++i) {
        kit::Picture("Heart", hearts, kit::TOP_CENTER, {(i - 1) * 170.0f, 0}, {150, 150},
                     i < 2 ? kit.heartFull : kit.heartEmpty);
    }
    // The text uses the game's own waiting time, so the rules agree with what the player meets; 30
    // stands in when there is no GameManager.
    const int minutes = GameManager::instance ? GameManager::instance->MinutesToGetNewHeart : 30;
    kit::Text("Countdown", hearts, kit::BOTTOM_CENTER, {0, 40}, {600, 60},
              text::Fill(text::Tr("next heart in {1}"), {std::to_string(minutes) + ":00"}),
              kit::BODY_SIZE, kit::TEXT_SOFT);
    // The number of minutes picks the wording: in English 1 gives "every minute", and 30 gives
    // "every 30 minutes".
    Lines(holder, page,
          text::Fill(text::TrN("A game needs a heart. Losing from level 2 on, restarting or "
                               "leaving a game costs one; one comes back every minute.",
                               "A game needs a heart. Losing from level 2 on, restarting or "
                               "leaving a game costs one; one comes back every {1} minutes.",
                               static_cast<unsigned long>(minutes)),
                     {std::to_string(minutes)}));
    help->Pages.push_back(page->gameObject);

    // This runs after the last page has been added, since the number of pages centres the row:
    // five pages give x = -100, -50, 0, 50 and 100.
    for (size_t i = 0; i < help->Pages.size(); ++i) {
        const float x = (static_cast<float>(i) - (help->Pages.size() - 1) / 2.0f) * 50;
        help->Dots.push_back(kit::Picture("Dot", column, kit::BOTTOM_CENTER, {x, 250}, {28, 28},
                                          kit.roundFace, kit::CARD_BORDER));
        kit::Landscape(holder, help->Dots.back(), kit::BOTTOM_CENTER, {x, 210});
    }
    // The handlers keep a plain pointer to the HelpScreen, which sits on the panel that also holds
    // these buttons.
    help->BackButton = kit::MakeButton(kit, column, kit::BOTTOM_CENTER, {-280, 60}, {420, 150},
                                       "HelpBack", text::Tr("Back"), Icon::ArrowLeft,
                                       Style::Neutral, [help] { help->PreviousPage(); });
    help->NextButton = kit::MakeButton(kit, column, kit::BOTTOM_CENTER, {280, 60}, {420, 150},
                                       "HelpNext", text::Tr("Next"), Icon::ArrowRight, Style::Main,
                                       [help] { help->NextPage(); });
    help->DoneButton = kit::MakeButton(kit, column, kit::BOTTOM_CENTER, {280, 60}, {420, 150},
                                       "HelpDone", text::Tr("Got it"), Icon::Check, Style::Main,
                                       CallManager(&GamePlayManager::HideHelp));
    kit::Landscape(holder, help->BackButton, kit::BOTTOM_CENTER, {-280, 30});
    kit::Landscape(holder, help->NextButton, kit::BOTTOM_CENTER, {280, 30});
    kit::Landscape(holder, help->DoneButton, kit::BOTTOM_CENTER, {280, 30});
    auto* close =
        kit::MakeRoundButton(kit, column, kit::TOP_RIGHT, {-40, -50}, 120, "HelpClose", Icon::Close,
                             Style::Neutral, CallManager(&GamePlayManager::HideHelp));
    kit::Landscape(holder, close, kit::TOP_RIGHT, {-20, -20});
    help->Keys = panel->gameObject->AddComponent<kit::DialogControls>();
    // Back is tied to the close button and not to BackButton, so it leaves the help instead of
    // turning to the previous page.
    help->Keys->Back = close;
    // Comes last because ShowPage skips whatever is still null: called earlier, it would leave the
    // buttons and the main control unset.
    help->ShowPage(0);
    return panel;
}

}  // namespace hexaflip

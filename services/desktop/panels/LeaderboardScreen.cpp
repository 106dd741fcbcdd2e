#include "services/desktop/panels/LeaderboardScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
#include "kit/SlicedImage.h"
#include "platform/desktop/ServiceTexts.h"
#include "services/desktop/LocalGameService.h"
#include "services/desktop/panels/ServicePanel.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

using engine::Vector2;
using engine::ui::TextAlignment;

// A column of scores; a wide window shows two side by side once there are more than a few.
constexpr float COLUMN_WIDTH = 880;
constexpr float MARGIN = 40;
constexpr float ROW_HEIGHT = 104;
constexpr float ROW_STEP = 112;
constexpr float ROWS_TOP = 260;     // below the ribbon, the board's name and the column heads
constexpr float ROWS_BOTTOM = 250;  // above the rim: the player's name and the close control
constexpr float EMPTY_HEIGHT = 160;
constexpr int ONE_COLUMN_MOST = 3;

float CardWidth(int columns) {
    return columns * COLUMN_WIDTH + (columns + 1) * MARGIN;
}
float CardHeight(int rows) {
    return ROWS_TOP + (rows > 0 ? rows * ROW_STEP : EMPTY_HEIGHT) + ROWS_BOTTOM;
}
// The left edge of a column, from the card's middle.
float ColumnLeft(int column, int columns) {
    return -CardWidth(columns) / 2 + MARGIN + column * (COLUMN_WIDTH + MARGIN);
}

// Gold, silver and bronze for the first three places.
engine::Color RankColour(int rank) {
    switch (rank) {
        case 1:
            return kit::TITLE_GOLD;
        case 2:
            return {0.82f, 0.85f, 0.92f, 1};
        case 3:
            return {0.86f, 0.58f, 0.34f, 1};
        default:
            return kit::TEXT_SOFT;
    }
}

// The heads of a column, centred `x` from the card's middle.
engine::ui::RectTransform* AddHeads(engine::Transform* card, float x) {
    engine::ui::RectTransform* heads =
        kit::Box("Heads", card, kit::TOP_CENTER, {x, -ROWS_TOP + 66}, {COLUMN_WIDTH, 50});
    kit::Text("RankHeader", heads->transform, kit::MIDDLE_LEFT, {30, 0}, {160, 50},
              text::Tr("Rank"), kit::SMALL_SIZE, kit::TEXT_SOFT, TextAlignment::MiddleLeft);
    kit::Text("ScoreHeader", heads->transform, kit::MIDDLE_LEFT, {190, 0}, {300, 50},
              text::Tr("Score"), kit::SMALL_SIZE, kit::TEXT_SOFT, TextAlignment::MiddleLeft);
    kit::Text("DateHeader", heads->transform, kit::MIDDLE_RIGHT, {-30, 0}, {340, 50},
              text::Tr("Date"), kit::SMALL_SIZE, kit::TEXT_SOFT, TextAlignment::MiddleRight);
    return heads;
}

kit::SlicedImage* AddRow(const kit::Kit& look, engine::Transform* card, int rank,
                         const LeaderboardEntry& entry) {
    kit::SlicedImage* well =
        kit::Well(look, "Rank" + std::to_string(rank), card, kit::TOP_CENTER,
                  {0, -ROWS_TOP - (rank - 1) * ROW_STEP}, {COLUMN_WIDTH, ROW_HEIGHT});
    engine::Transform* row = well->transform;
    const engine::Color colour = RankColour(rank);
    kit::Text("Rank", row, kit::MIDDLE_LEFT, {30, 0}, {160, 80}, "#" + std::to_string(rank),
              kit::BODY_SIZE, colour, TextAlignment::MiddleLeft);
    kit::Text("Score", row, kit::MIDDLE_LEFT, {190, 0}, {320, 80}, std::to_string(entry.Score),
              kit::HEADING_SIZE, kit::TEXT_WHITE, TextAlignment::MiddleLeft);
    kit::Text("Date", row, kit::MIDDLE_RIGHT, {-30, 0}, {340, 80}, ServiceDate(entry.ReportedAt),
              kit::SMALL_SIZE, kit::TEXT_SOFT, TextAlignment::MiddleRight);
    return well;
}

}  // namespace

void OpenLeaderboardScreen(const LocalGameService& service, engine::Transform& canvas,
                           std::string_view leaderboardId) {
    if (FindOpenPanel(canvas, LEADERBOARD_SCREEN))
        return;
    const std::vector<LeaderboardEntry>& scores = service.Record().Scores(leaderboardId);
    const int shown = std::min<int>(LEADERBOARD_ROWS, static_cast<int>(scores.size()));
    const int wideColumns = shown > ONE_COLUMN_MOST ? 2 : 1;
    const int wideRows = (shown + wideColumns - 1) / wideColumns;
    const engine::Vector2 tall{CardWidth(1), CardHeight(shown)};
    const engine::Vector2 wide{CardWidth(wideColumns), CardHeight(wideRows)};

    const kit::Kit look = kit::Kit::Make();
    kit::Dialog dialog =
        kit::MakeDialog(look, LEADERBOARD_SCREEN, &canvas, text::Tr("Leaderboard"), tall);
    engine::Transform* holder = dialog.panel->transform;
    kit::LandscapeCard(holder, dialog, wide);
    kit::Text("Board", dialog.card, kit::TOP_CENTER, {0, -96}, {tall.x - 80, 60},
              text::Tr("Total score"), kit::BODY_SIZE, kit::TEXT_SOFT);
    kit::Text("Player", dialog.card, kit::BOTTOM_CENTER, {0, 190}, {tall.x - 80, 50},
              text::Fill(text::Tr("Signed in as {1}"), {service.Record().PlayerName}),
              kit::SMALL_SIZE, kit::TEXT_SOFT);

    if (shown == 0) {
        kit::Text("Empty", dialog.card, kit::TOP_CENTER, {0, -ROWS_TOP + 20}, {tall.x - 80, 90},
                  text::Tr("No scores yet."), kit::HEADING_SIZE, kit::TEXT_WHITE);
        kit::Text("EmptyHint", dialog.card, kit::TOP_CENTER, {0, -ROWS_TOP - 80}, {tall.x - 80, 60},
                  text::Tr("Win a level to set one."), kit::BODY_SIZE, kit::TEXT_SOFT);
    } else {
        // Heads over each column; the second column's show only in a wide window.
        auto columnMiddle = [&](int column) {
            return ColumnLeft(column, wideColumns) + COLUMN_WIDTH / 2;
        };
        const float headsY = -ROWS_TOP + 66;
        kit::Landscape(holder, AddHeads(dialog.card, 0), kit::TOP_CENTER,
                       {columnMiddle(0), headsY});
        if (wideColumns > 1) {
            kit::LayoutOf(holder).Add(AddHeads(dialog.card, 0),
                                      {.anchor = kit::TOP_CENTER,
                                       .position = {columnMiddle(1), headsY},
                                       .onlyLandscape = true});
        }
        for (int i = 0; i < shown; ++i) {
            kit::Landscape(holder, AddRow(look, dialog.card, i + 1, scores[i]), kit::TOP_CENTER,
                           {columnMiddle(i / wideRows), -ROWS_TOP - (i % wideRows) * ROW_STEP});
        }
    }
    AddCloseButton(look, dialog.card, dialog.panel->gameObject);
    dialog.panel->gameObject->SetActive(true);
}

}  // namespace hexaflip

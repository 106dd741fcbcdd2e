#include "services/desktop/panels/LeaderboardScreen.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "kit/Kit.h"
#include "kit/SlicedImage.h"
#include "platform/desktop/ServiceTexts.h"
#include "services/desktop/LocalGameService.h"
#include "services/desktop/panels/ServicePanel.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

using engine::Vector2;
using engine::ui::TextAlignment;

constexpr Vector2 CARD{960, 1620};
constexpr float ROW_HEIGHT = 104;
constexpr float ROW_STEP = 112;
constexpr float ROWS_TOP = 260;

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

void AddHeader(engine::Transform* card) {
    const float y = -ROWS_TOP + 66;
    kit::Text("RankHeader", card, kit::TOP_LEFT, {70, y}, {160, 50}, text::Tr("Rank"),
              kit::SMALL_SIZE, kit::TEXT_SOFT, TextAlignment::MiddleLeft);
    kit::Text("ScoreHeader", card, kit::TOP_LEFT, {230, y}, {300, 50}, text::Tr("Score"),
              kit::SMALL_SIZE, kit::TEXT_SOFT, TextAlignment::MiddleLeft);
    kit::Text("DateHeader", card, kit::TOP_RIGHT, {-70, y}, {340, 50}, text::Tr("Date"),
              kit::SMALL_SIZE, kit::TEXT_SOFT, TextAlignment::MiddleRight);
}

void AddRow(const kit::Kit& look, engine::Transform* card, int rank,
            const LeaderboardEntry& entry) {
    kit::SlicedImage* well =
        kit::Well(look, "Rank" + std::to_string(rank), card, kit::TOP_CENTER,
                  {0, -ROWS_TOP - (rank - 1) * ROW_STEP}, {CARD.x - 80, ROW_HEIGHT});
    engine::Transform* row = well->transform;
    const engine::Color colour = RankColour(rank);
    kit::Text("Rank", row, kit::MIDDLE_LEFT, {30, 0}, {160, 80}, "#" + std::to_string(rank),
              kit::BODY_SIZE, colour, TextAlignment::MiddleLeft);
    kit::Text("Score", row, kit::MIDDLE_LEFT, {190, 0}, {320, 80}, std::to_string(entry.Score),
              kit::HEADING_SIZE, kit::TEXT_WHITE, TextAlignment::MiddleLeft);
    kit::Text("Date", row, kit::MIDDLE_RIGHT, {-30, 0}, {340, 80}, ServiceDate(entry.ReportedAt),
              kit::SMALL_SIZE, kit::TEXT_SOFT, TextAlignment::MiddleRight);
}

}  // namespace

void OpenLeaderboardScreen(const LocalGameService& service, engine::Transform& canvas,
                           std::string_view leaderboardId) {
    if (FindOpenPanel(canvas, LEADERBOARD_SCREEN))
        return;
    const kit::Kit look = kit::Kit::Make();
    kit::Dialog dialog =
        kit::MakeDialog(look, LEADERBOARD_SCREEN, &canvas, text::Tr("Leaderboard"), CARD);
    kit::Text("Board", dialog.card, kit::TOP_CENTER, {0, -96}, {CARD.x - 80, 60},
              text::Tr("Total score"), kit::BODY_SIZE, kit::TEXT_SOFT);
    kit::Text("Player", dialog.card, kit::BOTTOM_CENTER, {0, 190}, {CARD.x - 80, 50},
              text::Fill(text::Tr("Signed in as {1}"), {service.Record().PlayerName}),
              kit::SMALL_SIZE, kit::TEXT_SOFT);

    const std::vector<LeaderboardEntry>& scores = service.Record().Scores(leaderboardId);
    if (scores.empty()) {
        kit::Text("Empty", dialog.card, kit::CENTER, {0, 60}, {CARD.x - 80, 70},
                  text::Tr("No scores yet."), kit::HEADING_SIZE, kit::TEXT_WHITE);
        kit::Text("EmptyHint", dialog.card, kit::CENTER, {0, -30}, {CARD.x - 80, 60},
                  text::Tr("Win a level to set one."), kit::BODY_SIZE, kit::TEXT_SOFT);
    } else {
        AddHeader(dialog.card);
        const int shown = std::min<int>(LEADERBOARD_ROWS, static_cast<int>(scores.size()));
        for (int i = 0; i < shown; ++i)
            AddRow(look, dialog.card, i + 1, scores[i]);
    }
    AddCloseButton(look, dialog.card, dialog.panel->gameObject);
    dialog.panel->gameObject->SetActive(true);
}

}  // namespace hexaflip

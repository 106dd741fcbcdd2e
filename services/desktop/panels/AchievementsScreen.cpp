#include "services/desktop/panels/AchievementsScreen.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "kit/Kit.h"
#include "kit/SlicedImage.h"
#include "platform/desktop/ServiceTexts.h"
#include "services/desktop/LocalGameService.h"
#include "services/desktop/panels/BadgeView.h"
#include "services/desktop/panels/ServicePanel.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

using engine::Vector2;
using engine::ui::TextAlignment;

// One row at scale 1; a wide window shows two columns of larger rows.
constexpr Vector2 ROW{980, 104};
constexpr float ROW_GAP = 8;
constexpr float CARD_HEIGHT = 1800;
constexpr float ROWS_TOP = 150;  // below the ribbon and the summary
constexpr float MARGIN = 30;
constexpr float WIDE_SCALE = 1.45f;

void AddRow(const kit::Kit& look, const LocalGameService& service, const AchievementInfo& info,
            engine::Transform* card, Vector2 position, float scale) {
    const auto& achievements = service.Record().Achievements;
    auto it = achievements.find(info.Id);
    const AchievementState* state = it == achievements.end() ? nullptr : &it->second;
    const bool unlocked = state && state->Unlocked;

    const Vector2 size{ROW.x * scale, ROW.y * scale};
    kit::SlicedImage* well =
        kit::Well(look, std::string(info.Id), card, kit::TOP_LEFT, position, size);
    engine::Transform* row = well->transform;
    const float badge = size.y - 12 * scale;
    AddBadge(look, info, unlocked, row, kit::MIDDLE_LEFT, {10 * scale, 0}, badge);

    const float textLeft = badge + 28 * scale;
    const float textWidth = size.x - textLeft - 16 * scale;
    kit::Text("Name", row, kit::TOP_LEFT, {textLeft, -6 * scale}, {textWidth * 0.5f, 48 * scale},
              text::Tr(info.Name), 40 * scale, unlocked ? kit::TEXT_WHITE : kit::TEXT_SOFT,
              TextAlignment::MiddleLeft);
    kit::Text("Status", row, kit::TOP_RIGHT, {-16 * scale, -6 * scale},
              {textWidth * 0.5f, 48 * scale},
              AchievementStatus(info, state, service.StepsToUnlock(info)), 30 * scale,
              unlocked ? kit::TITLE_GOLD : kit::TEXT_SOFT, TextAlignment::MiddleRight);
    kit::Text("Description", row, kit::BOTTOM_LEFT, {textLeft, 8 * scale}, {textWidth, 40 * scale},
              text::Tr(info.Description), 30 * scale, kit::TEXT_SOFT, TextAlignment::MiddleLeft);
}

}  // namespace

void OpenAchievementsScreen(const LocalGameService& service, engine::Transform& canvas) {
    if (FindOpenPanel(canvas, ACHIEVEMENTS_SCREEN))
        return;
    const auto& catalogue = AchievementCatalogue();
    const int count = static_cast<int>(catalogue.size());
    const Vector2 canvasSize = CanvasSize(canvas);
    const bool wide = canvasSize.x >= 2 * ROW.x * WIDE_SCALE + 3 * MARGIN + 40;
    const int columns = wide ? 2 : 1;
    const float scale = wide ? WIDE_SCALE : 1;
    const int rows = (count + columns - 1) / columns;
    const float cardWidth = columns * ROW.x * scale + (columns + 1) * MARGIN;
    // The rows share the room between the summary and the close control.
    const float room = CARD_HEIGHT - ROWS_TOP - 200;
    const float step = std::min(ROW.y * scale + ROW_GAP, room / rows);
    const float cardHeight = ROWS_TOP + rows * step + 200;

    const kit::Kit look = kit::Kit::Make();
    kit::Dialog dialog = kit::MakeDialog(look, ACHIEVEMENTS_SCREEN, &canvas,
                                         text::Tr("Achievements"), {cardWidth, cardHeight});
    kit::Text("Summary", dialog.card, kit::TOP_CENTER, {0, -86}, {cardWidth - 80, 56},
              UnlockedSummary(service.Record()), kit::SMALL_SIZE, kit::TEXT_SOFT);
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int line = i % rows;
        const Vector2 position{MARGIN + column * (ROW.x * scale + MARGIN), -ROWS_TOP - line * step};
        AddRow(look, service, catalogue[i], dialog.card, position, scale);
    }
    AddCloseButton(look, dialog.card, dialog.panel->gameObject);
    dialog.panel->gameObject->SetActive(true);
}

}  // namespace hexaflip

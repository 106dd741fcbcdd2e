#include "services/desktop/panels/AchievementsScreen.h"

#include "engine/GameObject.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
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

// One column of rows in a tall window; two columns, the card drawn larger, in a wide one.
constexpr Vector2 ROW{980, 104};
constexpr float ROW_STEP = 112;
constexpr float ROWS_TOP = 150;     // below the ribbon and the summary
constexpr float ROWS_BOTTOM = 200;  // above the close control
constexpr float MARGIN = 30;
constexpr int LANDSCAPE_COLUMNS = 2;

// The card of `columns` columns of `rows` rows, the rows' own size and no more.
Vector2 CardSize(int columns, int rows) {
    return {columns * ROW.x + (columns + 1) * MARGIN, ROWS_TOP + rows * ROW_STEP + ROWS_BOTTOM};
}

Vector2 RowPosition(int column, int line) {
    return {MARGIN + column * (ROW.x + MARGIN), -ROWS_TOP - line * ROW_STEP};
}

kit::SlicedImage* AddRow(const kit::Kit& look, const LocalGameService& service,
                         const AchievementInfo& info, engine::Transform* card, Vector2 position) {
    const auto& achievements = service.Record().Achievements;
    auto it = achievements.find(info.Id);
    const AchievementState* state = it == achievements.end() ? nullptr : &it->second;
    const bool unlocked = state && state->Unlocked;

    kit::SlicedImage* well =
        kit::Well(look, std::string(info.Id), card, kit::TOP_LEFT, position, ROW);
    engine::Transform* row = well->transform;
    const float badge = ROW.y - 12;
    AddBadge(look, info, unlocked, row, kit::MIDDLE_LEFT, {10, 0}, badge);

    const float textLeft = badge + 28;
    const float textWidth = ROW.x - textLeft - 16;
    kit::Text("Name", row, kit::TOP_LEFT, {textLeft, -6}, {textWidth * 0.5f, 48},
              text::Tr(info.Name), 40, unlocked ? kit::TEXT_WHITE : kit::TEXT_SOFT,
              TextAlignment::MiddleLeft);
    kit::Text("Status", row, kit::TOP_RIGHT, {-16, -6}, {textWidth * 0.5f, 48},
              AchievementStatus(info, state, service.StepsToUnlock(info)), 30,
              unlocked ? kit::TITLE_GOLD : kit::TEXT_SOFT, TextAlignment::MiddleRight);
    kit::Text("Description", row, kit::BOTTOM_LEFT, {textLeft, 8}, {textWidth, 40},
              text::Tr(info.Description), 30, kit::TEXT_SOFT, TextAlignment::MiddleLeft);
    return well;
}

}  // namespace

void OpenAchievementsScreen(const LocalGameService& service, engine::Transform& canvas) {
    if (FindOpenPanel(canvas, ACHIEVEMENTS_SCREEN))
        return;
    const auto& catalogue = AchievementCatalogue();
    const int count = static_cast<int>(catalogue.size());
    const int wideRows = (count + LANDSCAPE_COLUMNS - 1) / LANDSCAPE_COLUMNS;
    const Vector2 tall = CardSize(1, count);
    const Vector2 wide = CardSize(LANDSCAPE_COLUMNS, wideRows);

    const kit::Kit look = kit::Kit::Make();
    kit::Dialog dialog =
        kit::MakeDialog(look, ACHIEVEMENTS_SCREEN, &canvas, text::Tr("Achievements"), tall);
    engine::Transform* holder = dialog.panel->transform;
    kit::LandscapeCard(holder, dialog, wide);
    kit::Text("Summary", dialog.card, kit::TOP_CENTER, {0, -86}, {tall.x - 80, 56},
              UnlockedSummary(service.Record()), kit::SMALL_SIZE, kit::TEXT_SOFT);
    for (int i = 0; i < count; ++i) {
        kit::SlicedImage* row = AddRow(look, service, catalogue[i], dialog.card, RowPosition(0, i));
        kit::Landscape(holder, row, kit::TOP_LEFT, RowPosition(i / wideRows, i % wideRows));
    }
    AddCloseButton(look, dialog.card, dialog.panel->gameObject);
    dialog.panel->gameObject->SetActive(true);
}

}  // namespace hexaflip

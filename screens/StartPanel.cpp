#include "screens/StartPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/DialogControls.h"
#include "kit/HeartsDisplay.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
#include "screens/GamePlayManager.h"
#include "screens/ManagerCall.h"
#include "session/GameManager.h"
#include "session/HeartSystem.h"
#include "text/Translation.h"

namespace hexaflip {

namespace {

using engine::Transform;
using engine::Vector2;

std::string PlayText() {
    const GameState* state = GameManager::SavedRecord();
    return text::Fill(text::Tr("Play level {1}"),
                      {std::to_string(state ? state->CurrentLevel : 1)});
}

constexpr Vector2 WIDE{720, 170};
constexpr Vector2 NORMAL{720, 150};
constexpr float ROUND = 150;
constexpr float ROUND_ROW_HEIGHT = 225;  // a round control and its caption
// The two columns of a landscape window, and how much larger than on a phone they are drawn.
constexpr Vector2 LANDSCAPE{2200, 1000};
constexpr float LANDSCAPE_HALF = 550;  // from the middle to a column's middle
constexpr float LANDSCAPE_SCALE = 1.45f;

}  // namespace

void StartScreen::Start() {
    const bool moreGames =
        GamePlayManager::instance && !GamePlayManager::instance->MoreGamesUrl.empty();
    std::vector<RoundControl> shown;
    for (const RoundControl& round : Rounds) {
        const bool show = moreGames || round.button != MoreGames.button;
        for (engine::ui::RectTransform* part : {round.button, round.caption}) {
            if (part)
                part->gameObject->SetActive(show);
        }
        if (show)
            shown.push_back(round);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const float x = (static_cast<float>(i) - (shown.size() - 1) / 2.0f) * ROUND_SPACING;
        for (engine::ui::RectTransform* part : {shown[i].button, shown[i].caption}) {
            if (part)
                part->SetAnchoredPosition({x, part->anchoredPosition().y});
        }
    }
}

void StartScreen::Update() {
    // Read anew on each update, so a level change needs no call to this screen.
    if (PlayLabel)
        PlayLabel->text = PlayText();
    // Without a heart system the notice is hidden.
    if (Notice)
        Notice->SetActive(HeartSystem::instance && HeartSystem::instance->TookLeftGameHeart());
}

engine::ui::Panel* BuildStartPanel(const kit::Kit& kit, Transform* canvas) {
    using kit::Icon;
    using kit::Style;
    engine::ui::Panel* panel = kit::MakeScreen(kit, "StartPanel", canvas);
    // One column of the reference size, centred on a portrait window. A landscape window
    // shows two: the name, the hearts and the round controls on the left, the ways into a game
    // and the switches on the right.
    engine::ui::RectTransform* columnBox =
        kit::Box("Column", panel->transform, kit::CENTER, {0, 0}, {1080, 1920});
    Transform* column = columnBox->transform;
    Transform* holder = panel->transform;
    kit::LandscapeFitted(holder, columnBox, LANDSCAPE, LANDSCAPE_SCALE);
    auto left = [&](engine::Component* part, float y) {
        kit::Landscape(holder, part, kit::TOP_CENTER, {-LANDSCAPE_HALF, y});
    };
    auto right = [&](engine::Component* part, float y, float x = 0) {
        kit::Landscape(holder, part, kit::TOP_CENTER, {LANDSCAPE_HALF + x, y});
    };

    left(kit::Text("Title", column, kit::TOP_CENTER, {0, -150}, {1000, 210}, "Hexaflip", 170,
                   kit::TITLE_GOLD),
         -60);
    left(kit::Text("Tagline", column, kit::TOP_CENTER, {0, -350}, {1000, 70},
                   text::Tr("Clone, jump, take them over"), kit::BODY_SIZE, kit::TEXT_SOFT),
         -270);
    left(kit::MakeHearts(kit, "Hearts", column, kit::TOP_CENTER, {0, -460}, {520, 200}), -380);
    auto* notice = kit::Text("LeftGameNotice", column, kit::TOP_CENTER, {0, -680}, {1000, 60},
                             text::Tr("A game left unfinished cost one heart"), kit::SMALL_SIZE,
                             kit::TEXT_WARN);
    notice->gameObject->SetActive(false);
    left(notice, -600);

    // Laid out for the longest level number, so a later level's caption fits as well.
    const std::string longestPlayText =
        text::Fill(text::Tr("Play level {1}"), {std::to_string(GameState::LEVEL_COUNT)});
    auto* play =
        kit::MakeButton(kit, column, kit::TOP_CENTER, {0, -770}, WIDE, "Play", longestPlayText,
                        Icon::Play, Style::Main, CallManager(&GamePlayManager::StartGame));
    right(play, -90);
    right(kit::MakeButton(kit, column, kit::TOP_CENTER, {0, -980}, NORMAL, "Levels",
                          text::Tr("Levels"), Icon::Levels, Style::Neutral,
                          CallManager(&GamePlayManager::ShowLevelSelect)),
          -300);
    right(kit::MakeButton(kit, column, kit::TOP_CENTER, {0, -1170}, NORMAL, "TwoPlayers",
                          text::Tr("Two players"), Icon::TwoPlayers, Style::Neutral,
                          CallManager(&GamePlayManager::StartTwoPlayerGame)),
          -490);

    // The round controls in a row, each with its caption below.
    struct Round {
        const char* name;
        const char* caption;
        Icon icon;
        // Each call made from its own member pointer: several live in a base class of the
        // manager, and one table-wide pointer type would convert them.
        std::function<void()> press;
    };
    const Round rounds[] = {
        {"Help", text::Mark("Help"), Icon::Help, CallManager(&GamePlayManager::ShowHelp)},
        {"Achievements", text::Mark("Awards"), Icon::Trophy,
         CallManager(&GamePlayManager::OnClickShowAchievement)},
        {"Leaderboard", text::Mark("Ranking"), Icon::Leaderboard,
         CallManager(&GamePlayManager::OnClickShowLeaderboard)},
        {"Settings", text::Mark("Settings"), Icon::Settings,
         CallManager(&GamePlayManager::ShowSettings)},
        {"MoreGames", text::Mark("More games"), Icon::MoreGames,
         CallManager(&GamePlayManager::OnClickShowMoreGames)},
    };
    // The row is one part of the layout, so that closing it up (Start) holds in either shape.
    engine::ui::RectTransform* row =
        kit::Box("Rounds", column, kit::TOP_CENTER, {0, -1380}, {1080, ROUND_ROW_HEIGHT});
    kit::Landscape(holder, row, kit::TOP_CENTER, {-LANDSCAPE_HALF, -740});
    std::vector<StartScreen::RoundControl> roundControls;
    const int count = static_cast<int>(std::size(rounds));
    for (int i = 0; i < count; ++i) {
        const float x = (i - (count - 1) / 2.0f) * StartScreen::ROUND_SPACING;
        auto* button =
            kit::MakeRoundButton(kit, row->transform, kit::TOP_CENTER, {x, 0}, ROUND,
                                 rounds[i].name, rounds[i].icon, Style::Neutral, rounds[i].press);
        auto* caption = kit::Text(std::string(rounds[i].name) + "Caption", row->transform,
                                  kit::TOP_CENTER, {x, -175}, {StartScreen::ROUND_SPACING - 6, 50},
                                  text::Tr(rounds[i].caption), 32, kit::TEXT_SOFT);
        roundControls.push_back({button->GetComponent<engine::ui::RectTransform>(),
                                 caption->GetComponent<engine::ui::RectTransform>()});
    }

    right(kit::MakeMusicSwitch(kit, column, kit::BOTTOM_CENTER, {-100, 130}), -740, -100);
    right(kit::MakeSoundSwitch(kit, column, kit::BOTTOM_CENTER, {100, 130}), -740, 100);

    // Return plays; Escape asks nothing here.
    panel->gameObject->AddComponent<kit::DialogControls>()->Main = play;
    auto* screen = panel->gameObject->AddComponent<StartScreen>();
    screen->PlayLabel = play->gameObject->GetComponentInChildren<engine::ui::Label>();
    screen->PlayLabel->text = PlayText();
    screen->Notice = notice->gameObject;
    screen->Rounds = roundControls;
    screen->MoreGames = roundControls.back();
    return panel;
}

}  // namespace hexaflip

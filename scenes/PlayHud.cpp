#include "scenes/PlayHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/SideNames.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kit/OrientationLayout.h"
#include "scenes/FlashText.h"
#include "screens/IntroCard.h"
#include "screens/LevelHintBox.h"
#include "screens/ManagerCall.h"
#include "screens/TurnIndicator.h"
#include "text/Translation.h"

namespace hexaflip {

namespace {

namespace ui = engine::ui;
using engine::Transform;
using engine::Vector2;

// The boss grows and shrinks twice when a boss level ends.
engine::Sequence BossPulse(engine::Animator& animator) {
    constexpr float PULSE_SECONDS = 0.6f;
    for (int pulse = 0; pulse < 2; ++pulse) {
        // Frame time is summed up, so a pulse lasts about 0.6 seconds at any frame rate.
        for (float t = 0; t < PULSE_SECONDS;) {
            co_await engine::NextFrame{};
            t += engine::Time::deltaTime;
            // Capped because the last frame can overshoot: at t = 0.65 the phase would be 1.08 and
            // the scale would dip to about 0.94.
            const float phase = std::min(t / PULSE_SECONDS, 1.0f);
            // Rises and falls in straight lines: phase 0.25 gives 1.175, 0.5 the peak of 1.35, and
            // 0.75 gives 1.175 again.
            const float scale = 1 + 0.35f * (phase < 0.5f ? phase * 2 : (1 - phase) * 2);
            animator.transform->localScale = {scale, scale, 1};
        }
    }
    animator.transform->localScale = {1, 1, 1};
}

// The side cards' width. In a landscape window the header's parts stand a little smaller and
// nearer the edges, so the columns leave the board more of the width.
constexpr float CARD_WIDTH = 300;
constexpr float EDGE = 30;
constexpr float LANDSCAPE_EDGE = 16;
constexpr float LANDSCAPE_SCALE = 0.9f;

// A part placed `position` from a top corner of the header (x away from the edge is positive
// from the left corner, negative from the right), at its landscape place and size.
void InColumn(Transform* header, engine::Component* part, Vector2 anchor, Vector2 position) {
    const float sign = position.x < 0 ? -1.0f : 1.0f;
    const float fromEdge = std::abs(position.x) - EDGE;
    kit::Landscape(
        header, part, anchor,
        {sign * (LANDSCAPE_EDGE + fromEdge * LANDSCAPE_SCALE), position.y * LANDSCAPE_SCALE},
        LANDSCAPE_SCALE);
}

// Handles to one side's parts, which BuildPlayHud shares out between the turn indicator and its
// result.
struct SideCard {
    kit::SlicedImage* plate;
    ui::Label* name;
    ui::Label* score;
    ui::Label* thinking;
};

// A side's name, count and thinking line on a plate; `right` mirrors it for the second side.
SideCard BuildSide(const kit::Kit& kit, Transform* header, const char* side, const char* name,
                   engine::Color color, bool right) {
    const Vector2 corner = right ? kit::TOP_RIGHT : kit::TOP_LEFT;
    const float x = right ? -EDGE : EDGE;
    const auto align = right ? ui::TextAlignment::MiddleRight : ui::TextAlignment::MiddleLeft;
    SideCard card{};
    card.plate =
        kit::Well(kit, std::string(side) + "Plate", header, corner, {x, -24}, {CARD_WIDTH, 214});
    InColumn(header, card.plate, corner, {x, -24});
    const float inset = right ? -18.0f : 18.0f;
    card.name = kit::Text(std::string(side) + "Name", header, corner, {x + inset, -30}, {264, 60},
                          name, 46, color, align);
    card.score = kit::Text(std::string(side) + "Score", header, corner, {x + inset, -86},
                           {264, 106}, "0", 88, color, align);
    card.thinking =
        kit::Text(std::string(side) + "Thinking", header, corner, {x + inset, -190}, {264, 44},
                  text::Tr("Thinking") + std::string("."), 30, kit::TEXT_SOFT, align);
    card.thinking->gameObject->SetActive(false);
    InColumn(header, card.name, corner, {x + inset, -30});
    InColumn(header, card.score, corner, {x + inset, -86});
    InColumn(header, card.thinking, corner, {x + inset, -190});
    return card;
}

constexpr int CELEBRATION_PIECES = 60;

// Over the board and under every panel; it never takes a press.
engine::GameObject* Overlay(const char* name, Transform* canvas, Vector2 size,
                            ui::CanvasGroup*& group) {
    auto* overlay = kit::Box(name, canvas, {0.5f, 0.55f}, {0, 0}, size);
    group = overlay->gameObject->AddComponent<ui::CanvasGroup>();
    group->blocksRaycasts = false;
    overlay->gameObject->SetActive(false);
    return overlay->gameObject;
}

Celebration* BuildCelebration(const kit::Kit& kit, Transform* canvas) {
    ui::CanvasGroup* group = nullptr;
    engine::GameObject* overlay = Overlay("Celebration", canvas, {0, 0}, group);
    auto* celebration = overlay->AddComponent<Celebration>();
    celebration->Group = group;
    for (int i = 0; i < CELEBRATION_PIECES; ++i) {
        const float size = 46.0f + static_cast<float>(i % 4) * 14;
        celebration->Pieces.push_back(kit::Picture("Piece", overlay->transform, kit::CENTER, {0, 0},
                                                   {size, size * 0.875f}, kit.miniTile));
    }
    return celebration;
}

engine::GameObject* BuildBossIntro(const kit::Kit& kit, Transform* canvas, const UiSprites& sprites,
                                   ui::Label*& title) {
    ui::CanvasGroup* group = nullptr;
    engine::GameObject* intro = Overlay("BossIntro", canvas, {900, 560}, group);
    kit::Card(kit, "Backdrop", intro->transform, kit::CENTER, {0, 0}, {900, 560});
    kit::Picture("Emblem", intro->transform, kit::TOP_CENTER, {0, -50}, {170, 170},
                 sprites.bossEmblem);
    kit::Text("Caption", intro->transform, kit::TOP_CENTER, {0, -236}, {820, 130},
              text::Tr("Boss level"), kit::TITLE_SIZE, kit::TITLE_GOLD);
    title = kit::Text("Title", intro->transform, kit::TOP_CENTER, {0, -380}, {820, 120}, "",
                      kit::HEADING_SIZE);
    intro->AddComponent<IntroCard>(*group);
    return intro;
}

}  // namespace

GameHud BuildPlayHud(const kit::Kit& kit, Transform* header, Transform* canvas,
                     const UiSprites& sprites, const GameSceneSettings& settings) {
    GameHud hud;
    const SideCard first =
        BuildSide(kit, header, "Player1", SideNamesFor(false).Player1, kit::PLAYER1, false);
    const SideCard second =
        BuildSide(kit, header, "Player2", SideNamesFor(false).Player2, kit::PLAYER2, true);
    hud.Player1Name = first.name;
    hud.Player1Score = first.score;
    hud.Player2Name = second.name;
    hud.Player2Score = second.score;
    auto* turn = header->gameObject->AddComponent<TurnIndicator>();
    turn->Player1Plate = first.plate;
    turn->Player2Plate = second.plate;
    turn->Player1Name = first.name;
    turn->Player1Score = first.score;
    turn->Player2Name = second.name;
    turn->Player2Score = second.score;
    turn->Player1Thinking = first.thinking;
    turn->Player2Thinking = second.thinking;

    Transform* group =
        kit::Box("LevelScoreAndHearts", header, kit::TOP_CENTER, {0, -24}, {380, 330})->transform;
    hud.LevelScoreAndHearts = group->gameObject;
    kit::Text("LevelCaption", group, kit::TOP_LEFT, {0, 0}, {190, 46}, text::Tr("Level"), 34,
              kit::TEXT_SOFT);
    hud.LevelNumber = kit::Text("LevelNumber", group, kit::TOP_LEFT, {0, -42}, {190, 80}, "1", 64);
    kit::Text("ScoreCaption", group, kit::TOP_RIGHT, {0, 0}, {190, 46}, text::Tr("Score"), 34,
              kit::TEXT_SOFT);
    hud.ScoreNumber = kit::Text("ScoreNumber", group, kit::TOP_RIGHT, {0, -42}, {190, 80}, "0", 64);
    kit::MakeHearts(kit, "Hearts", group, kit::TOP_CENTER, {0, -140}, {380, 130}, 28);
    hud.LevelTitle = kit::Text("LevelTitle", group, kit::TOP_CENTER, {0, -286}, {380, 44}, "", 32,
                               kit::TITLE_GOLD);
    hud.LevelTitle->bestFit = true;

    // Under the side cards, clear of the board below the header. In a landscape window the
    // board takes the whole height between two columns: the left one holds the player's card,
    // the level with the score and hearts, and the switches at its foot; the right one the
    // opponent's card, the pause control and the boss.
    auto* music = kit::MakeMusicSwitch(kit, header, kit::TOP_LEFT, {40, -250}, 120);
    auto* sound = kit::MakeSoundSwitch(kit, header, kit::TOP_LEFT, {190, -250}, 120);
    const auto fromEdge = [](float x) { return LANDSCAPE_EDGE + (x - EDGE) * LANDSCAPE_SCALE; };
    kit::Landscape(header, music, kit::BOTTOM_LEFT, {fromEdge(40), 100}, LANDSCAPE_SCALE);
    kit::Landscape(header, sound, kit::BOTTOM_LEFT, {fromEdge(190), 100}, LANDSCAPE_SCALE);
    kit::Landscape(header, group->gameObject->GetComponent<engine::ui::RectTransform>(),
                   kit::MIDDLE_LEFT, {LANDSCAPE_EDGE, -10}, LANDSCAPE_SCALE * CARD_WIDTH / 380);
    InColumn(header,
             kit::MakeRoundButton(kit, header, kit::TOP_RIGHT, {-40, -250}, 120, "Pause",
                                  kit::Icon::Pause, kit::Style::Neutral,
                                  CallManager(&GamePlayManager::ShowPauseDialog)),
             kit::TOP_RIGHT, {-40, -250});

    // The message over the board when one side is stuck and the other plays out its moves.
    auto* flash = kit::Box("FlashTextObject", canvas, {0.5f, 0.55f}, {0, 0}, {960, 360});
    auto* flashGroup = flash->gameObject->AddComponent<ui::CanvasGroup>();
    flashGroup->blocksRaycasts = false;
    kit::Card(kit, "Backdrop", flash->transform, kit::CENTER, {0, 0}, {960, 360});
    kit::Text("Message", flash->transform, kit::TOP_CENTER, {0, -36}, {900, 110},
              text::Tr("No more moves!"), 84, kit::TITLE_GOLD);
    hud.NoMoreMovesStuck = kit::Text("Stuck", flash->transform, kit::TOP_CENTER, {0, -160},
                                     {900, 64}, "", kit::BODY_SIZE);
    hud.NoMoreMovesPlaysOn = kit::Text("PlaysOn", flash->transform, kit::TOP_CENTER, {0, -234},
                                       {900, 64}, "", kit::BODY_SIZE, kit::TEXT_SOFT);
    flash->gameObject->AddComponent<FlashText>(*flashGroup);
    hud.FlashTextObject = flash->gameObject;

    auto* boss = kit::Picture("BossLevelObject", header, kit::TOP_RIGHT, {-190, -250}, {110, 110},
                              sprites.bossEmblem);
    kit::Text("BossCaption", boss->transform, kit::BOTTOM_CENTER, {0, -46}, {160, 42},
              text::Tr("Boss"), 32, kit::TITLE_GOLD);
    // Moved, not scaled: its pulse at the end of a boss level sets its scale.
    kit::Landscape(header, boss, kit::TOP_RIGHT, {-fromEdge(190), -250 * LANDSCAPE_SCALE});
    hud.BossLevelObject = boss->gameObject;
    hud.BossAnim = boss->gameObject->AddComponent<engine::Animator>();
    hud.BossAnim->states[0] = BossPulse;

    // The level's hint until the first move; presses go through it. Low over the board in a
    // portrait window; in a landscape one the board takes the whole height, so the hint stands
    // in the column under the pause button, in more and shorter lines.
    constexpr Vector2 HINT_SIZE{1000, 170};
    constexpr Vector2 SIDE_HINT_SIZE{
        CARD_WIDTH * 1.55f,
        LevelHintBox::PADDING * 2 + LevelHintBox::LINE_HEIGHT * LevelHintBox::MAX_LINES};
    constexpr float HINT_PADDING = 30;
    auto* hint = kit::Box("LevelHint", canvas, kit::BOTTOM_CENTER, {0, 48}, HINT_SIZE);
    kit::Landscape(canvas, hint, kit::TOP_RIGHT, {-28, -680}, 1, SIDE_HINT_SIZE);
    hint->gameObject->AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
    auto* backdrop = kit::Card(kit, "Backdrop", hint->transform, kit::CENTER, {0, 0}, HINT_SIZE);
    kit::Landscape(canvas, backdrop, kit::CENTER, {0, 0}, 1, SIDE_HINT_SIZE);
    auto* box = hint->gameObject->AddComponent<LevelHintBox>();
    box->Backdrop = backdrop->GetComponent<engine::ui::RectTransform>();
    box->PortraitWidth = HINT_SIZE.x - 2 * HINT_PADDING;
    box->LandscapeWidth = SIDE_HINT_SIZE.x - 2 * HINT_PADDING;
    for (int line = 0; line < LevelHintBox::MAX_LINES; ++line) {
        const Vector2 place{0, -LevelHintBox::PADDING - LevelHintBox::LINE_HEIGHT * line};
        box->Lines[line] =
            kit::Text("Line" + std::to_string(line + 1), hint->transform, kit::TOP_CENTER, place,
                      {box->PortraitWidth, 62}, "", kit::BODY_SIZE, kit::TITLE_GOLD);
        box->Lines[line]->bestFit = true;
        kit::Landscape(canvas, box->Lines[line], kit::TOP_CENTER, place, 1,
                       {box->LandscapeWidth, 62});
    }
    hint->gameObject->SetActive(false);
    hud.LevelHintObject = hint->gameObject;
    hud.LevelHint = box;

    hud.VictoryCelebration = BuildCelebration(kit, canvas);
    hud.BossIntro = BuildBossIntro(kit, canvas, sprites, hud.BossIntroTitle);

    hud.EditModeLevelNumber = kit::Text("EditModeLevelNumber", canvas, kit::BOTTOM_CENTER, {0, 40},
                                        {300, 80}, std::to_string(settings.Level), 48);
    hud.EditModeLevelNumber->gameObject->SetActive(settings.EditMode);
    return hud;
}

}  // namespace hexaflip

/*
 * Fills one card of the level select from a map entry and answers its press. InitData stores the
 * entry and sets the texts, stars and lock at once, but leaves the picture hidden and pending
 * until LoadThumbnail is called. A press acts on the stored entry, so it follows whatever InitData
 * was last given. Titles and hints are read from the level's own text through ReadLevel, while
 * scores, stars and hearts come from the saved record.
 */
#include "screens/LevelItem.h"

#include <algorithm>
#include <optional>

#include "audio/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/Kit.h"
#include "kit/LabelText.h"
#include "levels/LevelText.h"
#include "screens/GamePlayManager.h"
#include "screens/LevelController.h"
#include "session/GameManager.h"
#include "text/Translation.h"

namespace hexaflip {

std::string LevelItem::NumberText(int level) {
    return text::Fill(text::Tr("Level {1}"), {std::to_string(level)});
}

std::string LevelItem::ScoreText(int score) {
    return text::Fill(text::Tr("Score {1}"), {std::to_string(score)});
}

std::string LevelItem::UnlockText(int level) {
    return text::Fill(text::Tr("Win level {1} to unlock"), {std::to_string(level - 1)});
}

namespace {

// The level's text read; none for a level that is missing or cannot be read (the level itself
// says so when it is played).
std::optional<LevelText> ReadLevel(int level) {
    const GameManager* manager = GameManager::instance;
    // Levels count from 1 but the list from 0: with 300 levels, 1 to 300 pass and level 300 reads
    // index 299.
    if (manager == nullptr || level < 1 || level > static_cast<int>(manager->Levels.size()))
        return std::nullopt;
    try {
        return ReadLevelText(manager->Levels[level - 1]);
    } catch (const LevelTextError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string LevelItem::StarsText(int stars) {
    if (stars <= 0)
        return "";
    std::string text;
    // A count above MAX_STARS just lights the whole row.
    for (int star = 1; star <= GameState::MAX_STARS; ++star)
        text += star <= stars ? "\u2605" : "\u2606";
    return text;
}

std::string LevelItem::TitleOf(int level) {
    const std::optional<LevelText> text = ReadLevel(level);
    return text ? text::TrLevel(text->title) : "";
}

std::string LevelItem::HintOf(int level) {
    const std::optional<LevelText> text = ReadLevel(level);
    return text ? text::TrLevel(text->hint) : "";
}

void LevelItem::ShowTitle(const std::string& title, bool locked) {
    // One size for every card: a long title takes a second line, and only one too long for two
    // is cut, never shrunk.
    auto* first = LevelTitle->GetComponent<engine::ui::RectTransform>();
    const kit::TwoLines lines = kit::FitInTwoLines(title, LevelTitle->fontSize, first->sizeDelta.x);
    LevelTitle->text = lines.first;
    // With TitleTop 36 and TitleLineHeight 25, a title of one line sits at 48.5 and the first of
    // two at 36. It is set on each call, since the card may have held a title of the other kind
    // before.
    const float top = lines.second.empty() ? TitleTop + TitleLineHeight / 2 : TitleTop;
    first->SetAnchoredPosition({first->anchoredPosition().x, -top});
    kit::SetLabelText(LevelTitleLine2, lines.second);
    for (engine::ui::Label* line : {LevelTitle, LevelTitleLine2}) {
        if (line)
            line->color = locked ? kit::TEXT_SOFT : kit::TITLE_GOLD;
    }
}

void LevelItem::InitData(const MapData& data) {
    currentData = data;
    if (LevelNumber)
        LevelNumber->text = NumberText(data.Level);
    // Without a saved record an unlocked card still fills in, with score 0 and no stars.
    const GameState* state = GameManager::SavedRecord();
    if (LevelScore)
        // TRANSLATORS: a level card's state, in place of its score (the level is locked).
        LevelScore->text = data.IsLock ? text::TrContext("level card", "Locked")
                                       : ScoreText(state ? state->GetScore(data.Level) : 0);
    if (LevelTitle)
        ShowTitle(TitleOf(data.Level), data.IsLock);
    if (LevelStars)
        LevelStars->text = data.IsLock ? "" : StarsText(state ? state->GetStars(data.Level) : 0);
    if (LockIcon)
        LockIcon->SetActive(data.IsLock);
    if (Thumbnail) {
        // Hidden until its own picture is loaded, so a card given a new entry does not show the
        // previous level's picture.
        Thumbnail->gameObject->SetActive(false);
        Thumbnail->color = {1, 1, 1, data.IsLock ? LOCKED_PICTURE_ALPHA : 1.0f};
    }
    thumbnailPending = Thumbnail != nullptr;
}

void LevelItem::LoadThumbnail() {
    // Cleared before the early returns, so a level without a picture is not pending again until
    // the next InitData.
    thumbnailPending = false;
    if (!Thumbnail || !currentData)
        return;
    const engine::Sprite picture =
        engine::Resources::LoadSprite("Thumbnails/" + std::to_string(currentData->Level));
    // A level without a picture shows its button without one.
    Thumbnail->gameObject->SetActive(picture.valid());
    if (!picture.valid())
        return;
    Thumbnail->sprite = picture;
    // The smaller ratio keeps both sides within the room: a 300 by 200 picture in a room of 150 by
    // 114 gives 0.5 and 0.57, so it is drawn at 150 by 100. A picture smaller than the room is
    // enlarged.
    const float scale = std::min(ThumbnailRoom.x / static_cast<float>(picture.width()),
                                 ThumbnailRoom.y / static_cast<float>(picture.height()));
    if (auto* rect = Thumbnail->GetComponent<engine::ui::RectTransform>())
        rect->sizeDelta = {picture.width() * scale, picture.height() * scale};
}

void LevelItem::OnThisLevelClick() {
    if (SoundManager::instance)
        SoundManager::instance->Playsound(Sound::Select);
    if (!currentData)
        return;
    // The lock is tested before the hearts, so a locked level gives its notice even when no hearts
    // are left.
    if (currentData->IsLock) {
        if (LevelController::instance)
            LevelController::instance->ShowNotice(UnlockText(currentData->Level));
        return;
    }
    GamePlayManager* play = GamePlayManager::instance;
    const GameState* state = GameManager::SavedRecord();
    if (play == nullptr || state == nullptr)
        return;
    if (state->Hearts <= 0) {
        play->ShowDialogOutOfLives();
        return;
    }
    play->LoadLevel(currentData->Level);
}

}  // namespace hexaflip

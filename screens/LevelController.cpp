/*
 * Shows the campaign's levels as pages that slide sideways, using three containers however many
 * pages there are. Start lists the levels, fills a pool of LevelItem objects and places the
 * previous, current and next page side by side. A click or a drag starts Slide, which moves the
 * common ScrollView; when it ends, the view returns to zero, MoveScroll shifts the containers by
 * one page, and the one that falls off an end is refilled for the other side. Update loads the
 * thumbnails a few at a time and times the notice.
 */
#include "screens/LevelController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayout.h"
#include "screens/LevelItem.h"
#include "session/GameManager.h"
#include "text/Translation.h"

namespace hexaflip {

void LevelController::Awake() {
    // A second controller removes itself, while an instance already marked as destroyed may be
    // replaced.
    if (instance != nullptr && instance != this && !instance->IsDestroyed()) {
        engine::Destroy(gameObject);
        return;
    }
    instance = this;
}

void LevelController::OnDestroy() {
    // A duplicate destroyed in Awake must not clear the pointer to the controller that stays.
    if (instance == this)
        instance = nullptr;
}

void LevelController::Start() {
    InitLevel();
    ShowArrows();
    // Building the pool is this frame's work: the pictures start with the next one.
    buildingFrame = true;
}

void LevelController::Update() {
    // The flag is cleared as it is read, so just one Update after Start goes without loading.
    if (!std::exchange(buildingFrame, false))
        LoadSomeThumbnails();
    if (noticeLeft > 0) {
        // Unscaled time lets the notice run out even when the game's time scale is zero.
        noticeLeft -= engine::Time::unscaledDeltaTime;
        if (noticeLeft <= 0 && Notice) {
            Notice->gameObject->SetActive(false);
            if (UnlockedCount)
                UnlockedCount->gameObject->SetActive(true);
        }
    }
}

void LevelController::LoadSomeThumbnails() {
    // The container in view first, then the ones the next turn brings.
    std::array<int, 3> order{1, 0, 2};
    for (int k = 0; k < 3; ++k) {
        // Comparing with exactly 0 works because containers are only ever placed at whole
        // multiples of PAGE_WIDTH; a drag or slide moves ScrollView, not them. The next index,
        // wrapping round, is the container on the right, so the following page loads before the
        // previous one.
        if (Pages[k] && Pages[k]->transform->localPosition.x == 0)
            order = {k, (k + 1) % 3, (k + 2) % 3};
    }
    int budget = THUMBNAILS_PER_FRAME;
    for (int k : order) {
        if (CanvasPage[k] && CanvasPage[k]->alpha <= 0)
            continue;
        for (LevelItem* item : PoolListController[k]) {
            if (budget == 0)
                return;
            // A scale of zero marks a slot without a level, set by SetDataPerPage. Only real loads
            // use up the budget.
            if (item->ThumbnailPending() && item->transform->localScale.x != 0) {
                item->LoadThumbnail();
                --budget;
            }
        }
    }
}

// The plural form follows the total, not the unlocked count. Both English forms read the same, but
// other languages may need them to differ.
std::string LevelController::UnlockedText(int unlocked, int levels) {
    return text::Fill(
        text::TrN("{1} of {2} unlocked", "{1} of {2} unlocked", static_cast<unsigned long>(levels)),
        {std::to_string(unlocked), std::to_string(levels)});
}

// The notice takes the place of the unlocked count until Update swaps them back. A new notice
// during an old one replaces its text and starts the time again.
void LevelController::ShowNotice(const std::string& text) {
    if (Notice == nullptr)
        return;
    Notice->text = text;
    Notice->gameObject->SetActive(true);
    if (UnlockedCount)
        UnlockedCount->gameObject->SetActive(false);
    noticeLeft = NOTICE_SECONDS;
}

// Every level of the campaign, the locked ones too: the player sees where the campaign goes.
void LevelController::GetMapData() {
    const GameState* state = GameManager::SavedRecord();
    const int unlocked = state ? state->UnlockedLevels : 1;
    const int campaign =
        GameManager::instance ? static_cast<int>(GameManager::instance->Levels.size()) : 0;
    // The larger number wins, so with no GameManager and no record there is still one level to
    // show.
    const int levels = std::max(campaign, unlocked);
    for (int i = 1; i <= levels; ++i) {
        // MaxLevel and AllMapData are added to, not reset, so this must run only once per
        // controller. Level i ends up at index i - 1.
        ++MaxLevel;
        AllMapData.push_back({i, 0, i > unlocked});
    }
    if (UnlockedCount)
        UnlockedCount->text = UnlockedText(std::min(unlocked, levels), levels);
}

void LevelController::InstanceObjectPool() {
    for (int k = 0; k < 3; ++k) {
        PoolListController[k].clear();
        if (!Pages[k] || !TemplateLevel)
            continue;
        for (int i = 0; i < LevelsPerPage; ++i) {
            engine::GameObject* copy = engine::Instantiate(TemplateLevel, Pages[k]->transform);
            copy->transform->localPosition = {0, 0, 0};
            copy->transform->localScale = {1, 1, 1};
            copy->SetActive(true);
            // Copies without a LevelItem are left out, so a pool can be shorter than
            // LevelsPerPage; SetDataPerPage checks for that.
            if (auto* item = copy->GetComponent<LevelItem>())
                PoolListController[k].push_back(item);
        }
    }
}

void LevelController::InitLevel() {
    GetMapData();
    // Rounds up: 30 levels at 12 to a page would give 2 + 1 = 3 pages, and 24 would give 2. It
    // needs the MaxLevel that GetMapData has just counted.
    maxPage = MaxLevel / LevelsPerPage + (MaxLevel % LevelsPerPage != 0 ? 1 : 0);
    InstanceObjectPool();
    const GameState* state = GameManager::SavedRecord();
    if (TotalStars)
        TotalStars->text = "\u2605 " + std::to_string(state ? state->TotalStars() : 0);
    const int current = state ? state->CurrentLevel : 1;
    currentPage = current / LevelsPerPage + (current % LevelsPerPage != 0 ? 1 : 0);
    // The saved level stays within the unlocked ones; a damaged record must not open a page
    // that does not exist.
    currentPage = std::clamp(currentPage, 1, std::max(maxPage, 1));
    // Container 1 starts in the middle, 2 holds the next page and 0 the previous one. A neighbour
    // that does not exist is hidden.
    SetDataPerPage(1, currentPage);
    if (currentPage + 1 > maxPage)
        SetPageShown(2, false);
    else
        SetDataPerPage(2, currentPage + 1);
    if (currentPage == 1)
        SetPageShown(0, false);
    else
        SetDataPerPage(0, currentPage - 1);
    for (int k = 0; k < 3; ++k) {
        if (Pages[k])
            Pages[k]->transform->localPosition = {(k - 1) * PAGE_WIDTH, 0, 0};
    }
}

void LevelController::SetPageShown(int poolPage, bool shown) {
    if (engine::ui::CanvasGroup* group = CanvasPage[poolPage]) {
        group->alpha = shown ? 1.0f : 0.0f;
        // A faded page takes no press either.
        group->blocksRaycasts = shown;
    }
}

// Fills one container with the levels of a page counted from 1, and shows it again if it was
// hidden.
void LevelController::SetDataPerPage(int poolPage, int curPage) {
    SetPageShown(poolPage, true);
    int count = LevelsPerPage;
    // True only for a last page that is partly filled: with 30 levels at 12 to a page, page 3 gets
    // 30 % 12 = 6. When the levels divide evenly, no existing page matches.
    if (curPage == MaxLevel / LevelsPerPage + 1)
        count = MaxLevel % LevelsPerPage;
    std::vector<LevelItem*>& pool = PoolListController[poolPage];
    for (int i = 0; i < LevelsPerPage && i < static_cast<int>(pool.size()); ++i) {
        const size_t entry = static_cast<size_t>((curPage - 1) * LevelsPerPage + i);
        if (i < count && entry < AllMapData.size()) {
            pool[i]->transform->localScale = {1, 1, 1};
            pool[i]->InitData(AllMapData[entry]);
        } else {
            // Spare slots are shrunk to nothing but stay active, and LoadSomeThumbnails passes
            // over them by this scale.
            pool[i]->transform->localScale = {0, 0, 0};
        }
    }
}

void LevelController::ShowArrows() {
    if (PageNumber)
        PageNumber->text = std::to_string(currentPage) + " / " + std::to_string(maxPage);
    if (ArrowLeft)
        ArrowLeft->SetActive(currentPage > 1);
    if (ArrowRight)
        ArrowRight->SetActive(currentPage < maxPage);
}

void LevelController::HideArrows() {
    if (ArrowLeft)
        ArrowLeft->SetActive(false);
    if (ArrowRight)
        ArrowRight->SetActive(false);
}

// A request that comes while a page slides is ignored: the slide in progress decides the page.
void LevelController::OnClickLeft() {
    if (sliding)
        return;
    HideArrows();
    if (currentPage < maxPage)
        StartSequence(MoveLeft(SLIDE_SECONDS));
    else
        ShowArrows();
}

void LevelController::OnClickRight() {
    if (sliding)
        return;
    HideArrows();
    if (currentPage > 1)
        StartSequence(MoveRight(SLIDE_SECONDS));
    else
        ShowArrows();
}

void LevelController::OnEndDrag() {
    if (sliding || !ScrollView)
        return;
    HideArrows();
    const float x = ScrollView->transform->localPosition.x;
    // A turn needs both a drag beyond the threshold and a page on that side. At either end of the
    // campaign even a long drag slides back.
    if (x < -DRAG_TO_TURN && currentPage < maxPage) {
        StartSequence(MoveLeft(SLIDE_SECONDS));
    } else if (x > DRAG_TO_TURN && currentPage > 1) {
        StartSequence(MoveRight(SLIDE_SECONDS));
    } else {
        // A drag that turns no page slides back, so the page never stays half out of view
        // and the arrows come back.
        StartSequence(Slide(0, SLIDE_SECONDS, &LevelController::OnMoveBackComplete));
    }
}

engine::Sequence LevelController::MoveLeft(float duration) {
    return Slide(-PAGE_WIDTH, duration, &LevelController::OnMoveLeftComplete);
}

engine::Sequence LevelController::MoveRight(float duration) {
    return Slide(PAGE_WIDTH, duration, &LevelController::OnMoveRightComplete);
}

engine::Sequence LevelController::Slide(float target, float duration,
                                        void (LevelController::*complete)()) {
    sliding = true;
    // Starting from the present position lets a slide carry on from where a drag let go.
    const engine::Vector3 source =
        ScrollView ? ScrollView->transform->localPosition : engine::Vector3{0, 0, 0};
    float elapsed = 0;
    // Scrolling is off during the slide so that a drag cannot move the view against it;
    // EndSlideAtRest turns it on again.
    if (ScrollArea)
        ScrollArea->enabled = false;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime;
        const float t = std::min(elapsed / duration, 1.0f);
        const float x = source.x + (target - source.x) * t;
        // Steps on the way are rounded to whole pixels, but the last one, at t = 1, uses the exact
        // target.
        if (ScrollView)
            ScrollView->transform->localPosition = {t < 1 ? OnWholePixels(x) : x, source.y,
                                                    source.z};
        co_await engine::NextFrame{};
    }
    (this->*complete)();
}

float LevelController::OnWholePixels(float x) const {
    engine::ui::UiFrame frame;
    const engine::ui::Canvas* canvas = nullptr;
    // Without a usable width or canvas there is no scale to round by, so x goes back unchanged.
    // The negated comparison also catches a width that is not a number.
    if (!ScrollView || !(ScrollView->sizeDelta.x > 0) ||
        !engine::ui::FrameOf(*ScrollView->transform, frame, &canvas) || canvas == nullptr)
        return x;
    // Screen pixels per local unit. At 1.5, an x of 10.3 is 15.45 pixels, rounded to 15, which
    // gives 10.
    const float pixels =
        engine::ui::ToScreen(*canvas, frame.CanvasRect()).width() / ScrollView->sizeDelta.x;
    return pixels > 0 ? std::round(x * pixels) / pixels : x;
}

void LevelController::OnMoveLeftComplete() {
    // The view jumps back to 0 and MoveScroll moves the containers by the same page width in the
    // same step, so the picture stays still.
    EndSlideAtRest();
    MoveScroll(true);
    ShowArrows();
}

void LevelController::OnMoveRightComplete() {
    EndSlideAtRest();
    MoveScroll(false);
    ShowArrows();
}

void LevelController::EndSlideAtRest() {
    if (ScrollView) {
        const engine::Vector3 p = ScrollView->transform->localPosition;
        ScrollView->transform->localPosition = {0, p.y, 0};
    }
    if (ScrollArea)
        ScrollArea->enabled = true;
    sliding = false;
}

void LevelController::OnMoveBackComplete() {
    EndSlideAtRest();
    ShowArrows();
}

// Turns the three containers like a wheel. Going forward, places of -1, 0 and 1 page widths become
// -2, -1 and 0, and the one at -2 is moved to 1 and given the page after the new current one. A
// container hidden at an end of the campaign is the one reused when the player turns back, so it
// is refilled before it comes into view.
void LevelController::MoveScroll(bool isRight) {
    if (isRight) {
        // Changed before the loop, which counts the page to load from the new current page.
        ++currentPage;
        for (int k = 0; k < 3; ++k) {
            if (!Pages[k])
                continue;
            engine::Transform* page = Pages[k]->transform;
            page->localPosition = {page->localPosition.x - PAGE_WIDTH, 0, 0};
            // The margin of one unit keeps a container resting at exactly one page width from
            // being taken for one that fell off.
            if (page->localPosition.x < -PAGE_WIDTH - 1) {
                page->localPosition = {PAGE_WIDTH, 0, 0};
                if (currentPage + 1 <= maxPage)
                    SetDataPerPage(k, currentPage + 1);
                else
                    SetPageShown(k, false);
            }
        }
        currentPoolPage = currentPoolPage + 1 > 2 ? 0 : currentPoolPage + 1;
    } else {
        --currentPage;
        for (int k = 0; k < 3; ++k) {
            if (!Pages[k])
                continue;
            engine::Transform* page = Pages[k]->transform;
            page->localPosition = {page->localPosition.x + PAGE_WIDTH, 0, 0};
            if (page->localPosition.x > PAGE_WIDTH + 1) {
                page->localPosition = {-PAGE_WIDTH, 0, 0};
                if (currentPage - 1 >= 1)
                    SetDataPerPage(k, currentPage - 1);
                else
                    SetPageShown(k, false);
            }
        }
        currentPoolPage = currentPoolPage - 1 < 0 ? 2 : currentPoolPage - 1;
    }
}

}  // namespace hexaflip

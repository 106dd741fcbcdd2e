/*
 * Moves registered interface parts between a portrait and a landscape placement as the screen's
 * shape changes. AspectLayout holds an entry per added part, with the part's place at that moment
 * as portrait and the given one as landscape. Apply compares the screen with the placement last
 * applied, switches the parts when it differs and rescales the fitted ones on each landscape call.
 * The free functions at the end find or create the holder's layout and register a part with it.
 */
#include "kit/OrientationLayout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/UiLayout.h"

namespace hexaflip::kit {

// A square screen counts as portrait.
bool IsLandscape() {
    return engine::Screen::width() > engine::Screen::height();
}

void AspectLayout::Add(engine::ui::RectTransform* part, const Placement& landscape) {
    if (part == nullptr)
        return;
    Entry entry{part, {}, {}, landscape.fit, landscape.onlyLandscape, landscape.widthShare};
    // Read from the part as it stands now, so it must still be in its portrait place when it is
    // added.
    entry.portrait = {part->anchorMin, part->anchorMax,          part->pivot,
                      part->sizeDelta, part->anchoredPosition(), part->transform->localScale.x};
    // Both sides must be positive to count as a size: (300, 0) keeps the part's own.
    const bool keepSize = !(landscape.size.x > 0 && landscape.size.y > 0);
    entry.landscape = {landscape.anchor,   landscape.anchor,
                       landscape.anchor,   keepSize ? part->sizeDelta : landscape.size,
                       landscape.position, landscape.scale};
    entries.push_back(entry);
    if (entry.onlyLandscape)
        part->gameObject->SetActive(applied == 1);
    // A part added after the switch takes its place at once.
    if (applied == 1)
        PutLandscape(entry);
}

void AspectLayout::Offset(engine::ui::RectTransform* part, engine::Vector2 offset) {
    for (Entry& entry : entries) {
        if (entry.part != part)
            continue;
        // Kept in the entry, so an offset set in portrait shows at the next switch; the portrait
        // place never gets it.
        entry.offset = offset;
        if (applied == 1)
            PutLandscape(entry);
    }
}

void AspectLayout::PutLandscape(const Entry& entry) {
    Saved placed = entry.landscape;
    placed.position = placed.position + entry.offset;
    Put(*entry.part, placed);
    if (entry.fit)
        Fit(entry);
}

void AspectLayout::Put(engine::ui::RectTransform& part, const Saved& saved) {
    part.anchorMin = saved.anchorMin;
    part.anchorMax = saved.anchorMax;
    part.pivot = saved.pivot;
    part.sizeDelta = saved.sizeDelta;
    part.SetAnchoredPosition(saved.position);
    part.transform->localScale = {saved.scale, saved.scale, 1};
}

void AspectLayout::Fit(const Entry& entry) {
    engine::Transform* parent = entry.part->transform->parent();
    engine::ui::UiFrame frame;
    if (parent == nullptr || !engine::ui::FrameOf(*parent, frame))
        return;
    // Room for the part's own size with a small margin, in its parent's units.
    constexpr float ROOM = 0.96f;
    const engine::Vector2 size = entry.landscape.sizeDelta;
    float scale = entry.landscape.scale;
    if (size.x > 0 && size.y > 0) {
        // The scale only shrinks from the entry's own. A 1000 x 1200 part at scale 1 in a 1600 x
        // 900 frame, with a width share of 1, gets min(1, 1.536, 0.72) = 0.72.
        scale = std::min({scale, frame.local.width() * ROOM * entry.widthShare / size.x,
                          frame.local.height() * ROOM / size.y});
    }
    entry.part->transform->localScale = {scale, scale, 1};
}

void AspectLayout::Apply() {
    const int wanted = IsLandscape() ? 1 : 0;
    // Parts are put in place only when the shape flips, so moves made elsewhere in between last
    // until then.
    if (wanted != applied) {
        applied = wanted;
        for (const Entry& entry : entries) {
            if (wanted == 1)
                PutLandscape(entry);
            else
                Put(*entry.part, entry.portrait);
            if (entry.onlyLandscape)
                entry.part->gameObject->SetActive(wanted == 1);
        }
    }
    // The room changes with the window's size as well as its shape.
    if (applied == 1) {
        for (const Entry& entry : entries) {
            if (entry.fit)
                Fit(entry);
        }
    }
}

AspectLayout& LayoutOf(engine::Transform* holder) {
    if (auto* layout = holder->gameObject->GetComponent<AspectLayout>())
        return *layout;
    return *holder->gameObject->AddComponent<AspectLayout>();
}

void Landscape(engine::Transform* holder, engine::Component* part, engine::Vector2 anchor,
               engine::Vector2 position, float scale, engine::Vector2 size) {
    if (part == nullptr)
        return;
    // A part without a RectTransform is passed on as null, which Add ignores.
    LayoutOf(holder).Add(part->GetComponent<engine::ui::RectTransform>(),
                         {anchor, position, size, scale});
}

void LandscapeFitted(engine::Transform* holder, engine::Component* part, engine::Vector2 size,
                     float scale, engine::Vector2 position) {
    if (part == nullptr)
        return;
    LayoutOf(holder).Add(part->GetComponent<engine::ui::RectTransform>(),
                         {{0.5f, 0.5f}, position, size, scale, true});
}

void LandscapeCard(engine::Transform* holder, const Dialog& dialog, engine::Vector2 size,
                   float scale) {
    // As MakeDialog places it: a little below the middle, for the ribbon above.
    LandscapeFitted(holder, dialog.card->gameObject->GetComponent<engine::ui::RectTransform>(),
                    size, scale, {0, -40});
}

}  // namespace hexaflip::kit

/*
 * Keeps two placements for each registered part and writes one of them to the part when the
 * window's shape changes. Add records both, Apply picks by the current shape, and Put does the
 * writing. The parts are held as plain pointers, so they must outlive the layout's use of them.
 */
#include "kit/AspectLayout.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace hexaflip::kit {

// A square window counts as portrait.
bool IsLandscape() {
    return engine::Screen::width() > engine::Screen::height();
}

void AspectLayout::Add(engine::ui::RectTransform* part, const Placement& landscape) {
    if (part == nullptr)
        return;
    Entry entry{part, {}, {}};
    // The portrait placement is read from the part as it stands now, so a part must be fully
    // placed before it is added.
    entry.portrait = {part->anchorMin, part->anchorMax,          part->pivot,
                      part->sizeDelta, part->anchoredPosition(), part->transform->localScale.x};
    // Both sides must be positive to replace the size; {300, 0} keeps the built one.
    const bool keepSize = !(landscape.size.x > 0 && landscape.size.y > 0);
    entry.landscape = {landscape.anchor,   landscape.anchor,
                       landscape.anchor,   keepSize ? part->sizeDelta : landscape.size,
                       landscape.position, landscape.scale};
    entries.push_back(entry);
    // A part added after the switch takes its place at once.
    if (applied == 1)
        Put(*part, entry.landscape);
}

void AspectLayout::Put(engine::ui::RectTransform& part, const Saved& saved) {
    part.anchorMin = saved.anchorMin;
    part.anchorMax = saved.anchorMax;
    part.pivot = saved.pivot;
    part.sizeDelta = saved.sizeDelta;
    part.SetAnchoredPosition(saved.position);
    part.transform->localScale = {saved.scale, saved.scale, 1};
}

void AspectLayout::Apply() {
    const int wanted = IsLandscape() ? 1 : 0;
    // The starting value -1 matches neither shape, so the first call places the parts.
    if (wanted == applied)
        return;
    applied = wanted;
    for (const Entry& entry : entries)
        Put(*entry.part, wanted == 1 ? entry.landscape : entry.portrait);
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
    LayoutOf(holder).Add(part->GetComponent<engine::ui::RectTransform>(),
                         {anchor, position, size, scale});
}

}  // namespace hexaflip::kit

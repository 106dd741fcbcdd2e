#pragma once

// A screen's second arrangement, for a window wider than tall. Each part keeps the placement it
// was built with for a portrait window and takes the one given here in a landscape window; the
// switch happens whenever the window's shape crosses over, before anything is drawn.
//
//   kit::Landscape(panel, part, kit::MIDDLE_LEFT, {80, 0}, 1.4f);
//
// Scaling rather than resizing keeps what a part has laid out inside itself (a button's label,
// a well's numbers) as it was built.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "kit/Kit.h"

namespace hexaflip::kit {

// The shape the layouts follow: wider than tall, as the canvases choose their reference.
bool IsLandscape();

struct Placement {
    engine::Vector2 anchor{0.5f, 0.5f};  // anchor and pivot both, as the kit places
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};  // zero keeps the size the part was built with
    float scale = 1;
    // Shrinks the part below `scale` where its parent is too small to hold it whole (a window
    // barely wider than tall).
    bool fit = false;
    // Shown in a landscape window only (a second column's heads).
    bool onlyLandscape = false;
    // The share of its parent's width that a fitted part may take (a side panel leaves the rest
    // to the board).
    float widthShare = 1;
};

class AspectLayout : public engine::Component {
  public:
    void Add(engine::ui::RectTransform* part, const Placement& landscape);
    // Moves a part's landscape place by `offset` from the one it was added with (a row that
    // comes and goes beside it); no effect on a part that was never added.
    void Offset(engine::ui::RectTransform* part, engine::Vector2 offset);
    // Puts every part where the window's shape wants it; cheap when nothing changed.
    void Apply();
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

  private:
    struct Saved {
        engine::Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
        float scale = 1;
    };
    struct Entry {
        engine::ui::RectTransform* part;
        Saved portrait, landscape;
        bool fit;
        bool onlyLandscape;
        float widthShare;
        engine::Vector2 offset{0, 0};
    };
    static void PutLandscape(const Entry& entry);
    static void Put(engine::ui::RectTransform& part, const Saved& saved);
    static void Fit(const Entry& entry);
    std::vector<Entry> entries;
    int applied = -1;  // 0 portrait, 1 landscape, -1 not yet
};

// The layout that `holder` keeps for its parts, made on first use: a panel (it takes its place
// when shown) or an object that stays active.
AspectLayout& LayoutOf(engine::Transform* holder);
// The placement in a landscape window of the part that `part` (any component of it) belongs to.
void Landscape(engine::Transform* holder, engine::Component* part, engine::Vector2 anchor,
               engine::Vector2 position, float scale = 1, engine::Vector2 size = {0, 0});
// A part centred in its parent in landscape, at `size`, as large as `scale` or as fits.
void LandscapeFitted(engine::Transform* holder, engine::Component* part, engine::Vector2 size,
                     float scale, engine::Vector2 position = {0, 0});

// A dialog's card in landscape: `size`, drawn larger than on a phone (as far as it fits), so
// the dialog takes its share of the window's height.
inline constexpr float LANDSCAPE_CARD_SCALE = 1.35f;
void LandscapeCard(engine::Transform* holder, const Dialog& dialog, engine::Vector2 size,
                   float scale = LANDSCAPE_CARD_SCALE);

}  // namespace hexaflip::kit

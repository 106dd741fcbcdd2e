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

namespace hexaflip::kit {

// The shape the layouts follow: wider than tall, as the canvases choose their reference.
bool IsLandscape();

struct Placement {
    engine::Vector2 anchor{0.5f, 0.5f};  // anchor and pivot both, as the kit places
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};  // zero keeps the size the part was built with
    float scale = 1;
};

class AspectLayout : public engine::Component {
  public:
    void Add(engine::ui::RectTransform* part, const Placement& landscape);
    // Puts every part where the window's shape wants it; cheap when nothing changed.
    void Apply();
    void Update() override { Apply(); }

  private:
    struct Saved {
        engine::Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
        float scale = 1;
    };
    struct Entry {
        engine::ui::RectTransform* part;
        Saved portrait, landscape;
    };
    static void Put(engine::ui::RectTransform& part, const Saved& saved);
    std::vector<Entry> entries;
    int applied = -1;  // 0 portrait, 1 landscape, -1 not yet
};

// The layout that `holder` (an object that stays active: a canvas or a header) keeps for its
// parts, made on first use.
AspectLayout& LayoutOf(engine::Transform* holder);
// The placement in a landscape window of the part that `part` (any component of it) belongs to.
void Landscape(engine::Transform* holder, engine::Component* part, engine::Vector2 anchor,
               engine::Vector2 position, float scale = 1, engine::Vector2 size = {0, 0});

}  // namespace hexaflip::kit

// What the renderer leaves out because nobody would see it: text outside its clipping
// rectangle or fully transparent (rendered once it shows), and everything below an opaque
// picture that covers the whole window (the scene's sprites included).

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using enginetest::UiTest;

engine::Sprite Picture(uint8_t alpha) {
    engine::Image image{4, 4, std::vector<uint8_t>(4 * 4 * 4, 255)};
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = alpha;
    return engine::Sprite::FromImage(image);
}

TEST_F(UiTest, TextOutOfViewIsRenderedWhenItComesIntoView) {
    auto* viewport = MakeRect("Viewport", canvas->transform, {400, 400});
    auto* scroll = viewport->gameObject->AddComponent<engine::ui::ScrollView>();
    auto* content = MakeRect("Content", viewport->transform, {400, 400});
    scroll->content = content;
    auto* label = MakeRect("Beside", content->transform, {300, 100}, {600, 0})
                      ->gameObject->AddComponent<engine::ui::Label>();
    label->text = "Level 21";
    RunFrames(2);
    EXPECT_EQ(label->renderCount(), 0);
    content->SetAnchoredPosition({-600, 0});  // slides into view
    RunFrames(1);
    EXPECT_EQ(label->renderCount(), 1);
    EXPECT_GT(label->renderedSize().x, 0);

    auto* group = viewport->gameObject->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = 0;
    label->text = "Level 41";
    RunFrames(1);
    EXPECT_EQ(label->renderCount(), 1) << "a transparent text waits until it shows";
    group->alpha = 1;
    RunFrames(1);
    EXPECT_EQ(label->renderCount(), 2);
}

TEST_F(UiTest, AnOpaquePictureOverTheWholeWindowHidesWhatIsBelowIt) {
    AddCamera();
    auto* sprite = GameObject::Create("Piece")->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = Square();
    MakeImage("Below", canvas->transform, {200, 200});  // a plain rectangle
    auto* screen = MakeImage("Screen", canvas->transform, {0, 0});
    screen->GetComponent<engine::ui::RectTransform>()->Stretch();
    MakeImage("Above", screen->transform, {200, 200});
    struct Case {
        const char* what;
        uint8_t pictureAlpha;
        float colourAlpha;
        Vector2 shrink;  // below the window's size
        bool covers;
    };
    for (const Case& c :
         {Case{"opaque", 255, 1, {0, 0}, true}, Case{"translucent picture", 254, 1, {0, 0}, false},
          Case{"translucent colour", 255, 0.99f, {0, 0}, false},
          Case{"short of the window", 255, 1, {0, -2}, false}}) {
        SCOPED_TRACE(c.what);
        screen->sprite = Picture(c.pictureAlpha);
        screen->color.a = c.colourAlpha;
        screen->GetComponent<engine::ui::RectTransform>()->sizeDelta = c.shrink;
        RunFrames(1);
        std::vector<engine::TextureId> drawn;
        for (const engine::DrawQuad& quad : backend.lastFrame())
            drawn.push_back(quad.texture);
        auto has = [&](const engine::Sprite& s) {
            return std::find(drawn.begin(), drawn.end(), s.texture()) != drawn.end();
        };
        EXPECT_TRUE(has(screen->sprite));
        // The screen and the rectangle on it; below them the other rectangle and the sprite.
        EXPECT_EQ(drawn.size(), c.covers ? 2u : 4u);
        EXPECT_EQ(has(sprite->sprite), !c.covers);
    }
}

}  // namespace

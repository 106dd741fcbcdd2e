#pragma once

// A headless engine with a camera, for tests that run frames by hand.

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/platform/headless/HeadlessBackend.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.0f / 60;

    engine::HeadlessBackend backend{1080, 1920};
    engine::Engine engine{backend};

    engine::Camera* AddCamera(float orthographicSize = 5) {
        auto* object = engine::GameObject::Create("Main Camera");
        object->transform->localPosition = {0, 0, -10};
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = orthographicSize;
        return camera;
    }

    void RunFrames(int count, float dt = FRAME) {
        for (int i = 0; i < count; ++i)
            engine.Frame(dt);
    }

    // A white square picture `pixels` wide at 100 pixels per unit.
    static engine::Sprite Square(int pixels = 100) {
        engine::Image image{pixels, pixels, std::vector<uint8_t>(size_t(pixels) * pixels * 4, 255)};
        return engine::Sprite::FromImage(image, 100);
    }
};

}  // namespace enginetest

#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/platform/software/SoftwareRenderer.h"

namespace gametest {

// Draws a headless frame's quads offscreen, each sprite's quads with its picture, over a green
// that none of the game's pictures holds; the quads of a sprite not given are left out.
inline engine::Image DrawnWith(
    const std::vector<engine::DrawQuad>& quads,
    const std::vector<std::pair<engine::TextureId, engine::Image>>& pictures, int width,
    int height) {
    engine::SoftwareRenderer renderer(width, height);
    std::map<engine::TextureId, engine::TextureId> textures;
    for (const auto& [id, picture] : pictures)
        textures[id] = renderer.CreateTexture(picture);
    renderer.BeginFrame({0, 1, 0, 1});
    for (engine::DrawQuad quad : quads) {
        if (!textures.count(quad.texture))
            continue;
        quad.texture = textures[quad.texture];
        renderer.Draw(quad);
    }
    renderer.EndFrame();
    return *renderer.FinishedFrame();
}

}  // namespace gametest

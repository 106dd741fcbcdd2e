#include "scenes/CellTemplate.h"

#include <memory>

#include "engine/SpriteRenderer.h"
#include "play/CellController.h"
#include "play/DestroySplatter.h"

namespace hexaflip {

namespace {

// Depth of each picture in its cell (nearer the camera is more negative): the tile at the back,
// the destination marks and the last move's glow on it, a splatter under the piece, the selection
// ring over it and the keyboard's cursor over all. The pieces take the depths the cell's
// animations give them.
constexpr float TILE_Z = 0;
constexpr float MARK_Z = -0.001f;
constexpr float LAST_MOVE_Z = -0.002f;
constexpr float SPLATTER_Z = -0.003f;
constexpr float SELECTED_Z = -0.008f;
constexpr float CURSOR_Z = -0.009f;

// Only the tile (or the blocker that replaces it) catches presses, by its hexagon: the cells'
// hexagons meet edge to edge, while the rectangles of the pictures, rings and splatters
// overlap the neighbours.
using HitArea = engine::SpriteRenderer::HitArea;

engine::SpriteRenderer* Picture(engine::GameObject* cell, const char* name,
                                const engine::Sprite& sprite, float z,
                                HitArea hitArea = HitArea::None) {
    auto* object = engine::GameObject::Create(name, cell->transform);
    object->transform->localPosition = {0, 0, z};
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->hitArea = hitArea;
    renderer->SetShown(false);
    return renderer;
}

// Splatters take their shapes in turn, so neighbouring captures do not look stamped.
engine::Prefab SplatterTemplate(const char* name, std::shared_ptr<BoardArt> art, bool player1) {
    auto next = std::make_shared<size_t>(0);
    return [name, art, player1, next] {
        const BoardSprites& sprites = art->Current();
        const auto& shapes = player1 ? sprites.player1Splatters : sprites.player2Splatters;
        auto* object = engine::GameObject::Create(name);
        object->transform->localPosition = {0, 0, SPLATTER_Z};
        object->transform->localRotation = static_cast<float>(*next * 137 % 360);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = shapes[*next];
        renderer->hitArea = HitArea::None;
        *next = (*next + 1) % shapes.size();
        object->AddComponent<DestroySplatter>();
        return object;
    };
}

}  // namespace

engine::Prefab MakeTileTemplate(std::shared_ptr<BoardArt> art) {
    engine::Prefab player1Splatter = SplatterTemplate("Player1Splatter", art, true);
    engine::Prefab player2Splatter = SplatterTemplate("Player2Splatter", art, false);
    return [art, player1Splatter, player2Splatter] {
        // Made after the board has fitted the camera, so the pictures match the view.
        const BoardSprites& sprites = art->Current();
        auto* tile = engine::GameObject::Create("Tile");
        auto* cell = tile->AddComponent<CellController>();
        cell->DefaultArea = Picture(tile, "DefaultArea", sprites.tile, TILE_Z, HitArea::Hexagon);
        cell->Blocker = Picture(tile, "Blocker", sprites.blocker, TILE_Z, HitArea::Hexagon);
        cell->JumpArea = Picture(tile, "JumpArea", sprites.jumpArea, MARK_Z);
        cell->CloneArea = Picture(tile, "CloneArea", sprites.cloneArea, MARK_Z);
        cell->Player1LastMove =
            Picture(tile, "Player1LastMove", sprites.player1LastMove, LAST_MOVE_Z);
        cell->Player2LastMove =
            Picture(tile, "Player2LastMove", sprites.player2LastMove, LAST_MOVE_Z);
        cell->Player1 = Picture(tile, "Player1", sprites.player1, CellController::PIECE_Z);
        cell->Player2 = Picture(tile, "Player2", sprites.player2, CellController::PIECE_Z);
        cell->SelectedArea = Picture(tile, "SelectedArea", sprites.selected, SELECTED_Z);
        cell->CursorArea = Picture(tile, "CursorArea", sprites.cursor, CURSOR_Z);
        cell->Player1Burst =
            Picture(tile, "Player1Burst", sprites.player1Burst, CellController::BURST_Z);
        cell->Player2Burst =
            Picture(tile, "Player2Burst", sprites.player2Burst, CellController::BURST_Z);
        cell->Player1Splatter = player1Splatter;
        cell->Player2Splatter = player2Splatter;
        return tile;
    };
}

}  // namespace hexaflip

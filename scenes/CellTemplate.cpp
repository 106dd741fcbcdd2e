#include "scenes/CellTemplate.h"

#include <memory>

#include "board/CellController.h"
#include "board/DestroySplatter.h"
#include "engine/SpriteRenderer.h"

namespace hexaflip {

namespace {

// Depth of each picture in its cell (nearer the camera is more negative): the tile at the back,
// the destination marks on it, a splatter under the piece, the selection ring over it. The
// pieces take the depths the cell's animations give them.
constexpr float TILE_Z = 0;
constexpr float MARK_Z = -0.001f;
constexpr float SPLATTER_Z = -0.003f;
constexpr float SELECTED_Z = -0.008f;

engine::SpriteRenderer* Picture(engine::GameObject* cell, const char* name,
                                const engine::Sprite& sprite, float z) {
    auto* object = engine::GameObject::Create(name, cell->transform);
    object->transform->localPosition = {0, 0, z};
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->SetShown(false);
    return renderer;
}

// Splatters take their shapes in turn, so neighbouring captures do not look stamped.
engine::Prefab SplatterTemplate(const char* name, std::array<engine::Sprite, 3> shapes) {
    auto next = std::make_shared<size_t>(0);
    return [name, shapes, next] {
        auto* object = engine::GameObject::Create(name);
        object->transform->localPosition = {0, 0, SPLATTER_Z};
        object->transform->localRotation = static_cast<float>(*next * 137 % 360);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = shapes[*next];
        *next = (*next + 1) % shapes.size();
        object->AddComponent<DestroySplatter>();
        return object;
    };
}

}  // namespace

engine::Prefab MakeTileTemplate(const BoardSprites& sprites) {
    engine::Prefab player1Splatter = SplatterTemplate("Player1Splatter", sprites.player1Splatters);
    engine::Prefab player2Splatter = SplatterTemplate("Player2Splatter", sprites.player2Splatters);
    return [sprites, player1Splatter, player2Splatter] {
        auto* tile = engine::GameObject::Create("Tile");
        auto* cell = tile->AddComponent<CellController>();
        cell->DefaultArea = Picture(tile, "DefaultArea", sprites.tile, TILE_Z);
        cell->Blocker = Picture(tile, "Blocker", sprites.blocker, TILE_Z);
        cell->JumpArea = Picture(tile, "JumpArea", sprites.jumpArea, MARK_Z);
        cell->CloneArea = Picture(tile, "CloneArea", sprites.cloneArea, MARK_Z);
        cell->Player1 = Picture(tile, "Player1", sprites.player1, CellController::PIECE_Z);
        cell->Player2 = Picture(tile, "Player2", sprites.player2, CellController::PIECE_Z);
        cell->SelectedArea = Picture(tile, "SelectedArea", sprites.selected, SELECTED_Z);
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

#pragma once

#include "board/Vocabulary.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/SpriteRenderer.h"

namespace hexaflip {

// One cell of the board. It holds the cell's type, the one piece of game state the rules read,
// and the pictures that show it. Its animations change pictures only: the board has already set
// the type when they start. Each picture sits on a child object of its own.
class CellController : public engine::Component {
  public:
    // How a piece reaches its destination: a burst flies in and the piece grows in place, the
    // piece itself leaps from its source on an arc (a jump), or the new piece grows out of its
    // source and slides across (a clone). All three end within the burst's flight time.
    enum class Arrival { Burst, Leap, Grow };
    // How high a leap rises and how much the piece swells at its top, in board units and as a
    // share of its size.
    static constexpr float LEAP_HEIGHT = 0.45f;
    static constexpr float LEAP_SWELL = 0.3f;
    // A grown clone starts at this share of its size on its source.
    static constexpr float GROW_START_SCALE = 0.3f;

    // Durations of a move's pictures: the burst's flight, the capture's delay before it, and the
    // capture's growth.
    static constexpr float FLIGHT_SECONDS = 0.5f;
    static constexpr float CAPTURE_DELAY_SECONDS = 0.75f;
    static constexpr float CAPTURE_GROW_SECONDS = 0.25f;
    static constexpr float PIECE_Z = -0.005f;
    static constexpr float NEW_COLOUR_Z = -0.006f;
    static constexpr float BURST_Z = -0.1f;

    engine::SpriteRenderer* DefaultArea = nullptr;
    engine::SpriteRenderer* Player1 = nullptr;
    engine::SpriteRenderer* Player2 = nullptr;
    engine::SpriteRenderer* Player1Burst = nullptr;
    engine::SpriteRenderer* Player2Burst = nullptr;
    engine::SpriteRenderer* Blocker = nullptr;
    engine::SpriteRenderer* JumpArea = nullptr;
    engine::SpriteRenderer* CloneArea = nullptr;
    engine::SpriteRenderer* SelectedArea = nullptr;
    // The keyboard's cursor; apart from the highlights, which ResetCell switches off.
    engine::SpriteRenderer* CursorArea = nullptr;
    // The glow of the last move's source and destination, in the mover's colour.
    engine::SpriteRenderer* Player1LastMove = nullptr;
    engine::SpriteRenderer* Player2LastMove = nullptr;
    // The board object that holds every cell; used bursts end up under it.
    engine::GameObject* Parent = nullptr;
    // Splatters left on a captured cell; each carries a DestroySplatter.
    engine::Prefab Player1Splatter;
    engine::Prefab Player2Splatter;

    hexaflip::CellType CellType = hexaflip::CellType::Empty;

    int X() const { return x; }
    int Y() const { return y; }

    void OnPointerDown() override;

    void InitCell(int cellX, int cellY, hexaflip::CellType cellType);
    void UpdateCell();
    void ResetCell();
    void JumpAreaEnabled(bool active);
    void CloneAreaEnabled(bool active);
    void SelectedAreaEnabled(bool active);
    void CursorAreaEnabled(bool active);
    // Lights this cell as part of `mover`'s last move (Empty: off). Highlights do not touch it.
    void LastMoveEnabled(hexaflip::CellType mover);
    bool LastMoveShown() const;
    void ClearCell();

    // `here`: this cell is the destination (it is taken at once); otherwise it is the source of a
    // jump. `target` is the source cell's position on the board in both cases. A leaping piece
    // leaves its source at once; otherwise it shrinks away there.
    void Jump(bool here, hexaflip::CellType player, engine::Vector2 target,
              Arrival arrival = Arrival::Burst);
    // A capture: the type changes at once, the colour 1.25 s later. `dest` is not used.
    void SwitchPlayer(hexaflip::CellType player, engine::Vector3 source, engine::Vector3 dest);
    void PlayEffect(engine::Vector2 sourcePosition, hexaflip::CellType player);
    void ShowSplatter();

  private:
    engine::Sequence JumpSequence(bool here, engine::Vector2 target, Arrival arrival);
    // The new owner's piece travels from `source` to this cell: on an arc, or growing.
    engine::Sequence ArriveFrom(engine::Vector2 source, Arrival arrival);
    engine::Sequence SwitchPlayerSequence(engine::SpriteRenderer* currentPlayer,
                                          engine::SpriteRenderer* newPlayer,
                                          engine::Vector3 source);
    engine::Sequence MoveTo(engine::SpriteRenderer* obj, engine::Vector2 sourcePosition,
                            float duration);
    void SetPieceScale(float scale);

    int x = 0;
    int y = 0;
};

}  // namespace hexaflip

/*
 * Keeps one board cell's type and its pictures in step, and plays the timed pictures of moves and
 * captures. A press goes to the board manager; Jump and SwitchPlayer come back as calls that
 * change the type and start a coroutine. Those coroutines read CellType while they run, to pick
 * the burst, the splatter and the piece, so the type must be right before each of these steps.
 * UpdateCell redraws the resting state from the type, and the animations put back the scale or
 * position they changed.
 */
#include "play/CellController.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "play/BoardManager.h"

namespace hexaflip {

namespace {
// Picture pointers may be null; a missing picture is skipped, so callers need no check of their
// own.
void Show(engine::SpriteRenderer* picture, bool shown) {
    if (picture)
        picture->SetShown(shown);
}
}  // namespace

// Each press is reported as Player1's, whoever's turn it is; without a board manager it does
// nothing.
void CellController::OnPointerDown() {
    if (BoardManager::instance)
        BoardManager::instance->Click(x, y, CellType::Player1);
}

void CellController::InitCell(int cellX, int cellY, hexaflip::CellType cellType) {
    x = cellX;
    y = cellY;
    CellType = cellType;
    UpdateCell();
    ResetCell();
}

// Derives the resting pictures from CellType alone. It also hides both bursts, so calling it
// during a flight cuts that burst off. Piece scale, highlights and the last-move glow are left as
// they are.
void CellController::UpdateCell() {
    Show(Player1, CellType == CellType::Player1);
    Show(Player2, CellType == CellType::Player2);
    Show(DefaultArea, CellType != CellType::Blocker);
    Show(Blocker, CellType == CellType::Blocker);
    Show(Player1Burst, false);
    Show(Player2Burst, false);
}

void CellController::ResetCell() {
    JumpAreaEnabled(false);
    CloneAreaEnabled(false);
    SelectedAreaEnabled(false);
}

void CellController::JumpAreaEnabled(bool active) {
    Show(JumpArea, active);
}

void CellController::CloneAreaEnabled(bool active) {
    Show(CloneArea, active);
}

void CellController::SelectedAreaEnabled(bool active) {
    Show(SelectedArea, active);
}

void CellController::CursorAreaEnabled(bool active) {
    Show(CursorArea, active);
}

// Sets both glows on every call, so a change of mover clears the other colour and Empty matches
// neither, which turns both off.
void CellController::LastMoveEnabled(hexaflip::CellType mover) {
    Show(Player1LastMove, mover == CellType::Player1);
    Show(Player2LastMove, mover == CellType::Player2);
}

bool CellController::LastMoveShown() const {
    return (Player1LastMove && Player1LastMove->shown()) ||
           (Player2LastMove && Player2LastMove->shown());
}

void CellController::ClearCell() {
    CellType = CellType::Empty;
    UpdateCell();
}

// The destination takes its new type before the sequence starts, because the sequence picks the
// piece and burst from CellType. A source cell is emptied inside the sequence instead.
void CellController::Jump(bool here, hexaflip::CellType player, engine::Vector2 target,
                          Arrival arrival) {
    if (here)
        CellType = player;
    StartSequence(JumpSequence(here, target, arrival));
}

void CellController::SwitchPlayer(hexaflip::CellType player, engine::Vector3 source,
                                  engine::Vector3 dest) {
    (void)dest;
    // Both pieces follow from the new owner, not from CellType: for Player1 the outgoing piece is
    // Player2's.
    engine::SpriteRenderer* current = player == CellType::Player1 ? Player2 : Player1;
    engine::SpriteRenderer* next = player == CellType::Player1 ? Player1 : Player2;
    StartSequence(SwitchPlayerSequence(current, next, source));
    CellType = player;
}

// Starts the flight as a sequence of its own and returns, so a caller that needs the landing waits
// FLIGHT_SECONDS itself.
void CellController::PlayEffect(engine::Vector2 sourcePosition, hexaflip::CellType player) {
    engine::SpriteRenderer* burst = player == CellType::Player1 ? Player1Burst : Player2Burst;
    StartSequence(MoveTo(burst, sourcePosition, FLIGHT_SECONDS));
}

void CellController::ShowSplatter() {
    const engine::Prefab& splatter =
        CellType == CellType::Player1 ? Player1Splatter : Player2Splatter;
    if (splatter)
        engine::Instantiate(splatter, transform);
}

// Scales both colours, so callers need not know which one is showing.
void CellController::SetPieceScale(float scale) {
    for (engine::SpriteRenderer* piece : {Player1, Player2}) {
        if (piece)
            piece->transform->localScale = {scale, scale, scale};
    }
}

engine::Sequence CellController::JumpSequence(bool here, engine::Vector2 target, Arrival arrival) {
    const float duration = FLIGHT_SECONDS;
    float counter = 0;
    if (here && arrival != Arrival::Burst) {
        co_await ArriveFrom(target, arrival);
    } else if (!here && arrival == Arrival::Leap) {
        // The piece itself is on its way: the source is bare at once.
        CellType = CellType::Empty;
    } else if (here) {
        // The burst flies for 0.5 s while the piece stays undrawn; only then does UpdateCell show
        // it. The first scale step follows without a wait, so no frame shows it at full size too
        // early.
        PlayEffect(target, CellType);
        co_await engine::Seconds{FLIGHT_SECONDS};
        UpdateCell();
        while (counter < duration) {
            counter += engine::Time::deltaTime;
            SetPieceScale(engine::Lerp(0, 1, counter / duration));
            co_await engine::NextFrame{};
        }
    } else {
        // The type is empty at once, but UpdateCell waits until after the loop, so the old piece
        // stays visible while it shrinks.
        CellType = CellType::Empty;
        while (counter < duration) {
            counter += engine::Time::deltaTime;
            SetPieceScale(engine::Lerp(1, 0, counter / duration));
            co_await engine::NextFrame{};
        }
    }
    // Shared ending of all branches: pictures match the type again, and the scale returns to 1 so
    // that a piece shrunk to nothing can be seen when next used.
    UpdateCell();
    SetPieceScale(1);
}

engine::Sequence CellController::ArriveFrom(engine::Vector2 source, Arrival arrival) {
    engine::SpriteRenderer* piece = CellType == CellType::Player1 ? Player1 : Player2;
    UpdateCell();
    if (!piece)
        co_return;
    const engine::Vector3 home = piece->transform->localPosition;
    // The piece is placed relative to its cell, so the source's board position is turned into an
    // offset from this cell. A source at x 2 and a cell at x 3 give -1, which then runs to 0.
    const engine::Vector2 from{source.x - transform->localPosition.x,
                               source.y - transform->localPosition.y};
    float counter = 0;
    // In front of every other cell while it travels.
    while (counter < FLIGHT_SECONDS) {
        const float t = std::min(counter / FLIGHT_SECONDS, 1.0f);
        // Halfway, t = 0.5 gives rise 1: a leap is lifted by 0.45 and scaled to 1.3, while a grown
        // clone has no lift and a scale of 0.65.
        const float rise = 4 * t * (1 - t);  // 0 at both ends, 1 at the top
        const float lift = arrival == Arrival::Leap ? LEAP_HEIGHT * rise : 0;
        piece->transform->localPosition = {engine::Lerp(from.x, 0, t),
                                           engine::Lerp(from.y, 0, t) + lift, BURST_Z};
        const float scale =
            arrival == Arrival::Leap ? 1 + LEAP_SWELL * rise : engine::Lerp(GROW_START_SCALE, 1, t);
        piece->transform->localScale = {scale, scale, scale};
        co_await engine::NextFrame{};
        // Time advances after the wait, so the first frame is drawn at t = 0, exactly on the
        // source.
        counter += engine::Time::deltaTime;
    }
    piece->transform->localPosition = home;
}

engine::Sequence CellController::SwitchPlayerSequence(engine::SpriteRenderer* currentPlayer,
                                                      engine::SpriteRenderer* newPlayer,
                                                      engine::Vector3 source) {
    co_await engine::Seconds{CAPTURE_DELAY_SECONDS};
    const float duration = CAPTURE_GROW_SECONDS;
    float counter = 0;
    // SwitchPlayer has stored the new owner by now, so the burst, and the splatter below, are in
    // the capturing side's colour.
    PlayEffect({source.x, source.y}, CellType);
    co_await engine::Seconds{FLIGHT_SECONDS};
    if (newPlayer) {
        // Zero scale is set before showing, so the new piece does not flash at full size; its
        // depth puts it ahead of a piece at PIECE_Z.
        newPlayer->transform->localScale = {0, 0, 0};
        newPlayer->transform->localPosition.z = NEW_COLOUR_Z;
        newPlayer->SetShown(true);
    }
    ShowSplatter();
    while (counter < duration) {
        counter += engine::Time::deltaTime;
        const float s = engine::Lerp(0, 1, counter / duration);
        if (newPlayer)
            newPlayer->transform->localScale = {s, s, s};
        co_await engine::NextFrame{};
    }
    // The old piece stays visible beneath until the new one has grown, then is hidden and reset
    // for a later capture.
    if (currentPlayer) {
        currentPlayer->SetShown(false);
        currentPlayer->transform->localScale = engine::Vector3::One();
        currentPlayer->transform->localPosition.z = PIECE_Z;
    }
}

engine::Sequence CellController::MoveTo(engine::SpriteRenderer* obj, engine::Vector2 sourcePosition,
                                        float duration) {
    if (!obj)
        co_return;
    const engine::Vector3 target = transform->localPosition;
    // Under Parent, the burst's local position is in the same board coordinates as the source and
    // this cell's own position. It stays there after the flight.
    if (Parent)
        obj->transform->SetParent(Parent->transform, true);
    obj->transform->localPosition = {sourcePosition.x, sourcePosition.y, BURST_Z};
    // Turns the burst along its path: a target one unit right and one up of the source gives 45
    // degrees.
    obj->transform->localRotation =
        std::atan2(target.y - sourcePosition.y, target.x - sourcePosition.x) * engine::RAD_TO_DEG;
    obj->SetShown(true);
    const engine::Vector3 start = obj->transform->localPosition;
    float counter = 0;
    while (counter < duration) {
        counter += engine::Time::deltaTime;
        obj->transform->localPosition = {engine::Lerp(start.x, target.x, counter / duration),
                                         engine::Lerp(start.y, target.y, counter / duration),
                                         start.z};
        co_await engine::NextFrame{};
    }
    obj->SetShown(false);
}

}  // namespace hexaflip

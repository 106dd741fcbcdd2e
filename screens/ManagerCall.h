#pragma once

// Controls of the game screen call the game play manager of the scene, looked up when pressed.

#include <functional>

#include "screens/GamePlayManager.h"

namespace hexaflip {

// An operation without arguments, CallManager(&GamePlayManager::ShowHelp), or anything else,
// CallManager([](GamePlayManager& m) { m.RestartGame(true); }).
template <class Action>
std::function<void()> CallManager(Action action) {
    return [action] {
        if (GamePlayManager::instance)
            std::invoke(action, *GamePlayManager::instance);
    };
}

}  // namespace hexaflip

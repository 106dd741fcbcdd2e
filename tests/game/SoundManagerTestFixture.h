#pragma once

// A headless engine with a game manager holding a fresh record, and a sound manager whose
// sources are named objects with tiny clips of their own, so that every play and stop the fake
// audio device records can be traced back to the source's name.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "session/GameManager.h"

namespace gametest {

class SoundManagerTest : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.0f / 60;

    engine::HeadlessBackend backend{1080, 1920};
    engine::Engine engine{backend};
    hexaflip::GameManager* gameManager = MakeGameManager();
    std::map<engine::SoundId, std::string> clipNames;

    hexaflip::GameState& Record() { return *gameManager->GameState; }

    // The manager as a scene lays it out, with the menu tune as the first music.
    hexaflip::SoundManager* MakeSoundManager(const std::string& objectName = "SoundManager") {
        engine.BeginBuild();
        auto* root = engine::GameObject::Create(objectName);
        auto* manager = root->AddComponent<hexaflip::SoundManager>();
        manager->MenuMusic = Source(root, "Menu", true);
        manager->EnemyMusic = Source(root, "Enemy", true);
        manager->BossMusic = Source(root, "Boss", true);
        manager->SelectSound = Source(root, "Select");
        manager->MoveSound = Source(root, "Move");
        manager->JumpSound = Source(root, "Jump");
        manager->HitSound = Source(root, "Hit");
        manager->WinSound = Source(root, "Win");
        manager->LoseSound = Source(root, "Lose");
        manager->DrawSound = Source(root, "Draw");
        manager->MusicSource = manager->MenuMusic;
        engine.EndBuild();
        return manager;
    }

    engine::AudioSource* Source(engine::GameObject* parent, const std::string& name,
                                bool loop = false) {
        auto* object = engine::GameObject::Create(name, parent->transform);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->clip = backend.audio.CreateSound({0, 1, 0, -1}, 44100, 1);
        source->loop = loop;
        clipNames[source->clip] = name;
        return source;
    }

    // Names of the sounds played since the last call, in order.
    std::vector<std::string> TakePlays() {
        std::vector<std::string> names;
        for (const auto& play : backend.audio.plays)
            names.push_back(clipNames.at(play.sound));
        backend.audio.plays.clear();
        return names;
    }

    size_t TakeStops() {
        size_t count = backend.audio.stops.size();
        backend.audio.stops.clear();
        return count;
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(FRAME);
    }

  private:
    // Disabled, so that it never runs its start-up sequence: the record is set by hand.
    static hexaflip::GameManager* MakeGameManager() {
        auto* object = engine::GameObject::Create("GameManager");
        auto* manager = object->AddComponent<hexaflip::GameManager>();
        manager->enabled = false;
        manager->GameState.emplace();
        return manager;
    }
};

}  // namespace gametest

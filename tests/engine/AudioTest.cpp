/*
 * Tests sound sources and animators against the headless engine, with no real audio device.
 * Sources pass their calls to the backend's fake audio, whose lists of plays and stops the tests
 * read back. The animator tests run frames by hand and follow a small coroutine through the
 * object's scale.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"

namespace {

using engine::AudioSource;
using engine::GameObject;
using enginetest::EngineTest;

class AudioTest : public EngineTest {
  protected:
    AudioSource* MakeSource(const char* name) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->clip = AudioSource::CreateClip(std::vector<int16_t>(100, 0), 44100, 1);
        return source;
    }
};

TEST_F(AudioTest, SourcePlaysStopsAndRestartsByItsObjectsName) {
    AudioSource* music = MakeSource("Menu");
    music->loop = true;
    music->volume = 0.5f;
    music->Play();
    ASSERT_EQ(backend.audio.plays.size(), 1u);
    EXPECT_EQ(backend.audio.plays[0].sound, music->clip);
    EXPECT_TRUE(backend.audio.plays[0].loop);
    EXPECT_FLOAT_EQ(backend.audio.plays[0].volume, 0.5f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->soundName(), "Menu");

    music->Play();  // again: from the beginning
    // Playing again first stops the channel still in use, so a source never sounds twice at once.
    EXPECT_EQ(backend.audio.stops.size(), 1u);
    EXPECT_EQ(backend.audio.plays.size(), 2u);
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    music->Stop();
    EXPECT_EQ(backend.audio.stops.size(), 2u) << "stopping a silent source asks nothing";
}

TEST_F(AudioTest, DestroyedSourceStopsItsSound) {
    AudioSource* effect = MakeSource("Win");
    effect->Play();
    // No frame runs before the check, so the sound has to stop within Destroy itself.
    engine::Destroy(effect->gameObject);
    EXPECT_EQ(backend.audio.stops.size(), 1u);
}

TEST_F(AudioTest, WithoutAnAudioDeviceEverythingIsSilent) {
    AudioSource* effect = MakeSource("Select");
    // Switched off only after the clip exists, so it is Play that fails. The source then holds no
    // channel, and Stop has nothing to pass on.
    backend.audio.available = false;
    effect->Play();
    EXPECT_FALSE(effect->isPlaying());
    effect->Stop();
    EXPECT_TRUE(backend.audio.plays.empty());
    EXPECT_TRUE(backend.audio.stops.empty());
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenTheObjectBecomesActive) {
    auto* object = GameObject::Create("Jingle");
    // Deactivated before the component is added, so that the clip and playOnAwake are in place
    // when activation comes.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = backend.audio.CreateSound(std::vector<int16_t>(10, 0), 22050, 2);
    source->playOnAwake = true;
    EXPECT_TRUE(backend.audio.plays.empty());
    object->SetActive(true);
    EXPECT_EQ(backend.audio.plays.size(), 1u);
}

// Adds 1 to the scale in three steps with a frame between them, so a full run takes a new object
// from 1 to 4. It keeps a reference to the animator, which must outlive the sequence.
engine::Sequence Grow(engine::Animator& animator) {
    for (int i = 0; i < 3; ++i) {
        animator.transform->localScale.x += 1;
        co_await engine::NextFrame{};
    }
}

TEST_F(EngineTest, AnimatorPlaysAStateAndAnotherStateReplacesIt) {
    auto* animator = GameObject::Create("Boss")->AddComponent<engine::Animator>();
    animator->states[0] = Grow;
    animator->Play(0);
    RunFrames(1);
    // Two of the three steps are done by now: 1 + 2 = 3. The value must stay there, since
    // replacing the state drops the third step.
    EXPECT_FLOAT_EQ(animator->transform->localScale.x, 3);
    animator->Play(5);  // unknown: stops
    RunFrames(5);
    EXPECT_FLOAT_EQ(animator->transform->localScale.x, 3);
    EXPECT_EQ(animator->currentState(), -1);
}

TEST_F(EngineTest, AnimatorReplaysItsStateEachTimeTheObjectIsActivated) {
    auto* object = GameObject::Create("Flash");
    object->SetActive(false);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->states[1] = Grow;
    // This is the number of the state to play, not a switch; it matches states[1] above.
    animator->playOnEnable = 1;
    object->SetActive(true);
    RunFrames(5);
    EXPECT_FLOAT_EQ(animator->transform->localScale.x, 4);
    object->SetActive(false);
    object->SetActive(true);
    RunFrames(5);
    // The replay starts from the scale left behind, 4 + 3 = 7, as nothing resets the transform in
    // between.
    EXPECT_FLOAT_EQ(animator->transform->localScale.x, 7);
}

}  // namespace

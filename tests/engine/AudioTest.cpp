/*
 * Tests sound sources and animators against a backend that records what it is asked to do instead
 * of being listened to. Sources are driven through play, stop, unload and destruction, and the
 * recorded calls are then counted. Sequences made on a worker thread are held back by a promise,
 * so a test decides what happens before the result exists. The animator tests step a coroutine
 * frame by frame and read its progress from the object's scale.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "EngineTestFixture.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"

namespace {

using engine::AudioSource;
using engine::GameObject;
using enginetest::EngineTest;

class AudioTest : public EngineTest {
  protected:
    // The clip is 100 zero samples: the tests look at the calls, not at the sound. The object's
    // name matters, as the source reports it as its sound name.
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
    // The one stop comes from the second Play, which ends the running sound before starting it
    // again; the first had nothing to stop.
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
    // No frame is run before the check, so the stop must happen within Destroy itself.
    engine::Destroy(effect->gameObject);
    EXPECT_EQ(backend.audio.stops.size(), 1u);
}

TEST_F(AudioTest, WithoutAnAudioDeviceEverythingIsSilent) {
    AudioSource* effect = MakeSource("Select");
    // Taken away after the clip is made, so only playing meets the missing device.
    backend.audio.available = false;
    effect->Play();
    EXPECT_FALSE(effect->isPlaying());
    effect->Stop();
    EXPECT_TRUE(backend.audio.plays.empty());
    EXPECT_TRUE(backend.audio.stops.empty());
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenTheObjectBecomesActive) {
    auto* object = GameObject::Create("Jingle");
    // Inactive before the component is added, so that the clip and playOnAwake are set by the time
    // the source wakes.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = backend.audio.CreateSound(std::vector<int16_t>(10, 0), 22050, 2);
    source->playOnAwake = true;
    EXPECT_TRUE(backend.audio.plays.empty());
    object->SetActive(true);
    EXPECT_EQ(backend.audio.plays.size(), 1u);
}

// A source whose sequence is made on a worker thread that waits for the test's go.
class MadeSequenceTest : public AudioTest {
  protected:
    // Can be fulfilled only once, so it holds back the first making; later ones pass straight
    // through.
    std::promise<void> go;
    // Atomic because the worker raises it while the test thread reads it.
    std::atomic<int> made{0};
    AudioSource* source = GameObject::Create("Menu")->AddComponent<AudioSource>();

    MadeSequenceTest() {
        source->loop = true;
        // A shared future can be copied into the callback and waited on at each making, where a
        // plain one allows a single get.
        std::shared_future<void> started = go.get_future().share();
        source->makeSequence = [this, started]() -> AudioSource::SequenceUpload {
            started.wait();
            // Counted before the returned function has created the clips, so the count alone does
            // not show that the sequence has arrived; RunUntilMade therefore checks both.
            ++made;
            return [] {
                const engine::SoundId theme =
                    AudioSource::CreateClip(std::vector<int16_t>(40, 1), 44100, 2);
                const engine::SoundId bridge =
                    AudioSource::CreateClip(std::vector<int16_t>(20, 2), 44100, 2);
                // Lengths are in frames: 40 stereo samples are 20 frames and 20 are 10, so these
                // parts have no tail. The theme appears twice under one id.
                return std::vector<engine::SequencePart>{{theme, 20}, {bridge, 10}, {theme, 20}};
            };
        };
    }

    // Frames until the worker's sequence has come in (it is made at once once let go).
    void RunUntilMade(int times) {
        // `made` is never reset, so `times` is the total since the test began. After 5000 rounds
        // of at least a millisecond the loop gives up, and the caller's checks fail instead of
        // hanging.
        for (int i = 0; i < 5000 && (made < times || source->sequence.empty()); ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        RunFrames(1);
    }
};

TEST_F(MadeSequenceTest, PlaysOnceMadeAndIsMadeAgainAfterItsSoundsAreGivenBack) {
    source->Play();
    RunFrames(3);
    EXPECT_TRUE(source->isPlaying()) << "asked to play, while it is being made";
    EXPECT_TRUE(backend.audio.sequences.empty());
    go.set_value();
    RunUntilMade(1);
    ASSERT_EQ(backend.audio.sequences.size(), 1u);
    // A copy, so the ids can still be compared after Unload.
    const std::vector<engine::SequencePart> played = backend.audio.sequences[0];
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].sound, played[2].sound);
    EXPECT_EQ(played[1].bodyFrames, 10);
    EXPECT_TRUE(backend.audio.plays.back().loop);
    EXPECT_TRUE(source->isPlaying());

    source->Unload();
    EXPECT_FALSE(source->isPlaying());
    // Three parts but two sounds: the repeated theme must not be freed twice.
    EXPECT_EQ(backend.audio.destroyed,
              (std::vector<engine::SoundId>{played[0].sound, played[1].sound}))
        << "each sound freed once";
    EXPECT_TRUE(source->sequence.empty());

    source->Play();
    RunUntilMade(2);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(backend.audio.sequences.size(), 2u);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(MadeSequenceTest, StoppedOrUnloadedWhileBeingMadeItStaysSilent) {
    struct Case {
        const char* name;
        bool unload;
        bool kept;  // the made sequence stays for the next play
    };
    // Stopping only withdraws the wish to play, so the result is kept; unloading discards it even
    // though the worker still finishes.
    const Case cases[] = {{"stopped", false, true}, {"unloaded", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = backend.audio.sequences.size();
        source->Play();
        if (c.unload)
            source->Unload();
        else
            source->Stop();
        EXPECT_FALSE(source->isPlaying());
        // Setting a promise twice throws, so only the first round does it.
        if (made == 0)
            go.set_value();
        const int times = made + 1;
        for (int i = 0; i < 5000 && made < times; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The wait above runs no frames; these let the source take in or drop the finished result.
        RunFrames(3);
        EXPECT_EQ(backend.audio.sequences.size(), before) << "nothing played";
        EXPECT_EQ(source->sequence.empty(), !c.kept);
        // Drops the sequence kept by the stopped case, so the next round has to make it afresh.
        source->Unload();
    }
}

TEST_F(MadeSequenceTest, PreparedAheadItPlaysAtOnce) {
    source->Prepare();
    go.set_value();
    RunUntilMade(1);
    EXPECT_TRUE(backend.audio.sequences.empty()) << "prepared, not played";
    // No frame runs between this and the check: with the sequence ready, Play must start it
    // directly.
    source->Play();
    EXPECT_EQ(backend.audio.sequences.size(), 1u);
}

// Adds 1 to the scale and waits a frame, three times over, so a full run takes it from 1 to 4 and
// an interrupted one stops short.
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
    // Two of the three steps are done: 1 + 2 = 3. The third would make 4, so the same value after
    // five more frames proves the coroutine was dropped.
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
    animator->playOnEnable = 1;
    object->SetActive(true);
    RunFrames(5);
    EXPECT_FLOAT_EQ(animator->transform->localScale.x, 4);
    object->SetActive(false);
    object->SetActive(true);
    RunFrames(5);
    // The scale is not reset between runs, so a full replay adds three more: 4 + 3 = 7. Resuming
    // the finished run would leave it at 4.
    EXPECT_FLOAT_EQ(animator->transform->localScale.x, 7);
}

}  // namespace

// The music and sound-effect controls: their pictures follow the saved switches, and a press
// flips the switch and lets the sound manager act on it.

#include <gtest/gtest.h>

#include "SoundManagerTestFixture.h"
#include "art/ShapeArt.h"
#include "engine/ui/Image.h"
#include "kit/SoundSwitch.h"

namespace {

using hexaflip::MusicButton;
using hexaflip::SoundButton;
using Names = std::vector<std::string>;

class SoundSwitchesTest : public gametest::SoundManagerTest {
  protected:
    // The engine and the game manager belong to the base class and so are built first, which
    // MakeSoundManager relies on.
    hexaflip::SoundManager* manager = MakeSoundManager();
    // The circles differ in size so that the on and off pictures can be told apart.
    engine::Sprite onSprite = Picture(1);
    engine::Sprite offSprite = Picture(2);

    static engine::Sprite Picture(int size) {
        return engine::Sprite::FromImage(hexaflip::ShapeArt::Circle(size, {1, 1, 1, 1}));
    }

    // The image is handed back because the two button types keep it in differently named fields.
    // The caller must set that field before running a frame, since the button shows its first
    // picture when it starts.
    template <class Button>
    Button* MakeButton(engine::ui::Image*& image) {
        auto* object = engine::GameObject::Create("Switch");
        image = object->AddComponent<engine::ui::Image>();
        auto* button = object->AddComponent<Button>();
        button->ButtonSprite = {onSprite, offSprite};
        return button;
    }
};

// A new button is made for each value, as this is about the picture chosen at the start, not after
// a press.
TEST_F(SoundSwitchesTest, TheMusicControlShowsTheSwitchWhenItsSceneStarts) {
    for (bool music : {true, false}) {
        Record().Music = music;
        engine::ui::Image* image = nullptr;
        auto* button = MakeButton<MusicButton>(image);
        button->MusicImage = image;
        RunFrames(1);
        EXPECT_EQ(image->sprite, music ? onSprite : offSprite) << "music " << music;
    }
}

TEST_F(SoundSwitchesTest, SwitchingMusicOffStopsItAndTheNextBoardSwitchesTuneSilently) {
    engine::ui::Image* image = nullptr;
    auto* button = MakeButton<MusicButton>(image);
    button->MusicImage = image;
    RunFrames(1);
    manager->ChangeMusic("Enemy");
    ASSERT_TRUE(manager->EnemyMusic->isPlaying());
    // Empties the list of plays, so the checks below see just what follows.
    TakePlays();

    button->ToggleMusic();
    EXPECT_FALSE(Record().Music);
    EXPECT_EQ(image->sprite, offSprite);
    EXPECT_FALSE(manager->EnemyMusic->isPlaying());

    // With music off the new tune is still selected but not played; switching music on again then
    // starts Boss, not the Enemy tune that was stopped.
    manager->ChangeMusic("Boss");
    EXPECT_EQ(manager->MusicSource, manager->BossMusic);
    EXPECT_EQ(TakePlays(), Names{});

    button->ToggleMusic();
    EXPECT_TRUE(Record().Music);
    EXPECT_EQ(image->sprite, onSprite);
    EXPECT_EQ(TakePlays(), Names{"Boss"});
}

// The sound depends on the switch after the flip: turning effects on is heard as Select, turning
// them off is silent.
TEST_F(SoundSwitchesTest, SwitchingEffectsOnPlaysSelectAndSwitchingThemOffPlaysNothing) {
    Record().SoundFx = false;
    engine::ui::Image* image = nullptr;
    auto* button = MakeButton<SoundButton>(image);
    button->SoundImage = image;
    RunFrames(1);
    EXPECT_EQ(image->sprite, offSprite);
    TakePlays();

    button->ToggleSound();
    EXPECT_TRUE(Record().SoundFx);
    EXPECT_EQ(image->sprite, onSprite);
    EXPECT_EQ(TakePlays(), Names{"Select"});

    button->ToggleSound();
    EXPECT_FALSE(Record().SoundFx);
    EXPECT_EQ(image->sprite, offSprite);
    EXPECT_EQ(TakePlays(), Names{});
}

TEST_F(SoundSwitchesTest, WithoutASavedRecordThePressChangesNothing) {
    // Removed before the first frame, so the button starts without a record as well; the image
    // then never receives a picture, neither at the start nor on the press.
    gameManager->GameState.reset();
    engine::ui::Image* image = nullptr;
    auto* button = MakeButton<SoundButton>(image);
    button->SoundImage = image;
    RunFrames(1);
    button->ToggleSound();
    EXPECT_FALSE(image->sprite.valid());
    EXPECT_EQ(TakePlays(), Names{});
}

}  // namespace

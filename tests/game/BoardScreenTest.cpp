// The board screen's header: the side to move stands out, the computer's thinking shows, and
// the no-more-moves message names the side that is stuck.

#include <gtest/gtest.h>

#include <string>

#include "GameSceneTestFixture.h"
#include "app/HeadlessPlay.h"
#include "engine/ui/Label.h"
#include "kit/LabelText.h"
#include "kit/Palette.h"
#include "kit/SlicedImage.h"
#include "play/BoardManager.h"
#include "screens/TurnIndicator.h"

namespace {

using hexaflip::GameHud;
using hexaflip::PlayerTurn;

// The first argument is the side to move, which is the side that plays on, so the stuck side is
// the other one: Player1Turn gives "The enemy cannot move" against the computer and "Player 2
// cannot move" between two people.
TEST(NoMoreMovesTextTest, NamesTheStuckSideAndTheOneThatPlaysOn) {
    const struct {
        PlayerTurn moving;
        bool twoPlayers;
        const char* stuck;
        const char* playsOn;
    } cases[] = {
        {PlayerTurn::Player1Turn, false, "The enemy cannot move", "Your pieces fill the board"},
        {PlayerTurn::Player2Turn, false, "You cannot move", "The enemy fills the board"},
        {PlayerTurn::Player1Turn, true, "Player 2 cannot move", "Player 1 fills the board"},
        {PlayerTurn::Player2Turn, true, "Player 1 cannot move", "Player 2 fills the board"},
    };
    for (const auto& c : cases) {
        const auto lines = GameHud::NoMoreMovesText(c.moving, c.twoPlayers);
        EXPECT_EQ(lines.stuck, c.stuck);
        EXPECT_EQ(lines.playsOn, c.playsOn);
    }
}

// The times sampled lie just past each third of a second, and 1.0 has to wrap round to a single
// dot again.
TEST(ThinkingTextTest, OneToThreeDotsInTurn) {
    EXPECT_EQ(hexaflip::TurnIndicator::ThinkingText(0), "Thinking.");
    EXPECT_EQ(hexaflip::TurnIndicator::ThinkingText(0.34), "Thinking..");
    EXPECT_EQ(hexaflip::TurnIndicator::ThinkingText(0.67), "Thinking...");
    EXPECT_EQ(hexaflip::TurnIndicator::ThinkingText(1.0), "Thinking.");
}

// Opens level 1 of the game scene with a chosen opening and reads the header's objects by name.
// Tests that need another level or setting fill in GameSceneSettings themselves instead of calling
// Open.
class BoardScreenTest : public gametest::GameSceneTest {
  protected:
    void Open(hexaflip::Opening opening) {
        hexaflip::GameSceneSettings settings;
        settings.Opening = opening;
        settings.Level = 1;
        OpenScene(settings);
    }
    // The names passed here and to Alpha must match the ones the scene gives its objects.
    engine::GameObject* Find(const char* name) { return engine.FindObject(name); }
    float Alpha(const char* name) { return Find(name)->GetComponent<engine::ui::Label>()->color.a; }
    // The player's first move, pressed on the board: the turn passes to the second side.
    void PlayFirstMove() {
        // A failed ASSERT leaves only this helper: the failure is recorded, but the test that
        // called it runs on.
        ASSERT_TRUE(hexaflip::PressFirstMove(engine));
        ASSERT_EQ(Play().CurrentTurn(), PlayerTurn::Player2Turn);
    }
};

TEST_F(BoardScreenTest, TheSideToMoveStandsOutAndTheComputerShowsItIsThinking) {
    Open(hexaflip::Opening::Level);
    // The header gets one frame to follow the state before it is read, here and again after the
    // first move.
    RunFrames(1);
    EXPECT_GT(Alpha("Player1Name"), Alpha("Player2Name"));
    // Against the computer neither label shows on the player's turn, since nobody is computing a
    // move then.
    EXPECT_FALSE(Find("Player1Thinking")->activeSelf());
    EXPECT_FALSE(Find("Player2Thinking")->activeSelf());

    PlayFirstMove();
    RunFrames(1);
    EXPECT_GT(Alpha("Player2Name"), Alpha("Player1Name"));
    EXPECT_TRUE(Find("Player2Thinking")->activeSelf());
    // The lit plate is told from the idle one by its blue channel alone; the side to move must
    // have the higher value.
    EXPECT_GT(Find("Player2Plate")->GetComponent<hexaflip::kit::SlicedImage>()->color.b,
              Find("Player1Plate")->GetComponent<hexaflip::kit::SlicedImage>()->color.b);
}

TEST_F(BoardScreenTest, TwoPeopleReadWhoseTurnItIsInWords) {
    Open(hexaflip::Opening::TwoPlayers);
    RunFrames(1);
    // The label that says "Thinking" for the computer carries the turn in words here, so in a
    // two-player game it shows for a person as well.
    EXPECT_TRUE(Find("Player1Thinking")->activeSelf());
    EXPECT_FALSE(Find("Player2Thinking")->activeSelf());
    EXPECT_EQ(Find("Player1Thinking")->GetComponent<engine::ui::Label>()->text, "Player 1's turn");

    PlayFirstMove();
    RunFrames(1);
    EXPECT_GT(Alpha("Player2Name"), Alpha("Player1Name"));
    EXPECT_FALSE(Find("Player1Thinking")->activeSelf());
    EXPECT_EQ(Find("Player2Thinking")->GetComponent<engine::ui::Label>()->text, "Player 2's turn");
}

// Both plates on the header's darkest and lightest backdrop: the idle side's name and count
// stay readable, the lit one more so.
TEST(TurnIndicatorLookTest, EverySideReadsOnItsPlateLitOrIdle) {
    using hexaflip::CellType;
    using hexaflip::TurnIndicator;
    namespace kit = hexaflip::kit;
    // Colours are laid over each other in the order they are seen: the plate over the backdrop,
    // then the text over that result. The contrast is thus measured between the blended colours,
    // and a translucent plate cannot pass on its raw colour.
    for (const engine::Color backdrop : {kit::BACKDROP_TOP, kit::BACKDROP_BOTTOM}) {
        for (const CellType side : {CellType::Player1, CellType::Player2}) {
            for (const bool toMove : {true, false}) {
                const TurnIndicator::SideLook look = TurnIndicator::Look(side, toMove);
                const engine::Color plate = kit::Over(look.plate, backdrop);
                EXPECT_GE(kit::ContrastRatio(kit::Over(look.text, plate), plate), 4.5f)
                    << "side " << static_cast<int>(side) << (toMove ? " lit" : " idle");
            }
        }
    }
}

// Under automatic play the computer takes over the player's side only after the first move;
// until then it waits for the player, and the player's plate must not say it is thinking.
TEST_F(BoardScreenTest, AutomaticPlayThinksForThePlayerOnlyAfterTheFirstMove) {
    // Open takes only the opening, so the settings are written out here to add automatic play.
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    settings.Level = 1;
    settings.TestAutoPlay = true;
    OpenScene(settings);
    RunFrames(1);
    ASSERT_EQ(Play().CurrentTurn(), PlayerTurn::Player1Turn);
    EXPECT_FALSE(Find("Player1Thinking")->activeSelf()) << "the first move is the player's";

    PlayFirstMove();
    // Exactly one move has been made, the player's own, which is the condition for the computer to
    // take over that side.
    ASSERT_EQ(Board().NumberOfMoves(), 1);
    // The computer answers for its side; the next turn, the player's, it plays too.
    for (int i = 0; i < 600 && Play().CurrentTurn() != PlayerTurn::Player1Turn; ++i)
        RunFrames(1);
    // The loop above gives up after 600 frames, so a turn that never comes back fails here instead
    // of hanging the test.
    ASSERT_EQ(Play().CurrentTurn(), PlayerTurn::Player1Turn);
    RunFrames(1);
    EXPECT_TRUE(Find("Player1Thinking")->activeSelf());
}

// The shower plays for a winner the player cheers for, and is over before the game-over dialog
// opens; reduced motion leaves it out.
TEST_F(BoardScreenTest, AWinIsCelebratedWithinTheWinnersPause) {
    using hexaflip::WinType;
    // Player 2's win is celebrated only between two people; against the computer it is the
    // player's defeat. A draw is not celebrated, and the last case is the first one again with
    // reduced motion on.
    const struct {
        WinType winner;
        bool twoPlayers, reducedMotion, celebrated;
    } cases[] = {
        {WinType::Player1, false, false, true}, {WinType::Player2, false, false, false},
        {WinType::Draw, false, false, false},   {WinType::Player2, true, false, true},
        {WinType::Player1, false, true, false},
    };
    for (const auto& c : cases) {
        // The number in a failure message holds the winner's enum value in the tens and the
        // two-player flag in the units.
        SCOPED_TRACE(static_cast<int>(c.winner) * 10 + c.twoPlayers);
        // Written for every case and before the scene opens, so the setting of one case does not
        // carry over into the next.
        Record().ReducedMotion = c.reducedMotion;
        Open(c.twoPlayers ? hexaflip::Opening::TwoPlayers : hexaflip::Opening::Level);
        // Called directly, without playing a game to its end, so only the choice of whether to
        // celebrate and the shower's length are tested.
        Play().Celebrate(c.winner);
        RunFrames(2);
        hexaflip::Celebration* shower = Play().Hud.VictoryCelebration;
        ASSERT_NE(shower, nullptr);
        EXPECT_EQ(shower->Playing(), c.celebrated);
        EXPECT_EQ(shower->gameObject->activeSelf(), c.celebrated);
        // Two frames have already run since Celebrate, so the check falls just after the pause;
        // the shower must have switched its object off by then.
        RunSeconds(hexaflip::BoardManager::WINNER_PAUSE_SECONDS);
        EXPECT_FALSE(shower->gameObject->activeSelf());
    }
}

TEST_F(BoardScreenTest, ABossLevelIsAnnouncedWithItsTitleOnATintedBackdrop) {
    // Level 10 is unlocked in the record before the scene opens on it; the assertion below
    // confirms that it is a boss level.
    Record().UnlockedLevels = 10;
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    settings.Level = 10;
    OpenScene(settings);
    ASSERT_TRUE(Board().IsBossLevel());
    engine::GameObject* intro = Find("BossIntro");
    EXPECT_TRUE(intro->activeSelf());
    EXPECT_EQ(Play().Hud.BossIntroTitle->text, hexaflip::kit::LabelText(Play().Hud.LevelTitle));
    EXPECT_FALSE(Play().Hud.BossIntroTitle->text.empty());
    // A green channel below 1 is the sign of the tint; the plain backdrop has exactly 1, as the
    // end of the test checks.
    EXPECT_LT(Play().Backdrop->color.g, 1.0f);
    RunSeconds(3);
    EXPECT_FALSE(intro->activeSelf()) << "the card leaves the board to play on";

    // The record names the level that the restart plays. Going to level 9 within the same scene
    // shows that the tint is taken back and the card stays away, which a freshly opened scene
    // could not show.
    Record().CurrentLevel = 9;
    Play().RestartGame(false);
    RunFrames(1);
    EXPECT_FALSE(intro->activeSelf());
    EXPECT_EQ(Play().Backdrop->color.g, 1.0f);
}

TEST_F(BoardScreenTest, TheNoMoreMovesMessageSaysWhoIsStuck) {
    Open(hexaflip::Opening::Level);
    // The turn is now the computer's, so the human is the side reported as stuck.
    PlayFirstMove();  // the computer plays on
    // The board still has moves; the message is asked for directly, because only its wording for
    // the current turn matters here.
    Play().ShowNoMoreMoves();
    EXPECT_TRUE(Play().Hud.FlashTextObject->activeSelf());
    EXPECT_EQ(hexaflip::kit::LabelText(Play().Hud.NoMoreMovesStuck), "You cannot move");
    EXPECT_EQ(hexaflip::kit::LabelText(Play().Hud.NoMoreMovesPlaysOn), "The enemy fills the board");
}

}  // namespace

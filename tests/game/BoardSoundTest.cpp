// What the board asks the sound manager to play.

#include <map>

#include "BoardTestFixture.h"
#include "audio/SoundManager.h"
#include "engine/AudioSource.h"

namespace gametest {
namespace {

using hexaflip::SoundManager;

// Adds a sound manager to the board fixture. Each source has a clip of its own, so the plays
// recorded by the headless audio backend can be turned back into names.
class BoardSoundTest : public BoardTest {
  protected:
    SoundManager* sounds = nullptr;
    std::map<engine::SoundId, std::string> names;

    // Runs after the BoardTest constructor, so the engine and the board already exist when these
    // objects are made.
    void SetUp() override {
        auto* object = engine::GameObject::Create("SoundManager");
        sounds = object->AddComponent<SoundManager>();
        sounds->MenuMusic = Source("Menu", true);
        sounds->EnemyMusic = Source("Enemy", true);
        sounds->BossMusic = Source("Boss", true);
        // Starts on the menu music, so a test that finds another source here knows that the level
        // switched it.
        sounds->MusicSource = sounds->MenuMusic;
        sounds->SelectSound = Source("Select");
        sounds->MoveSound = Source("Move");
        sounds->JumpSound = Source("Jump");
        sounds->HitSound = Source("Hit");
        sounds->WinSound = Source("Win");
        sounds->LoseSound = Source("Lose");
        sounds->DrawSound = Source("Draw");
    }

    engine::AudioSource* Source(const std::string& name, bool loop = false) {
        auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        // The samples are the same for every source; what matters is the returned id, the key
        // under which the name is kept.
        source->clip = engine::AudioSource::CreateClip({0, 0, 0, 0}, 22050, 1);
        // This flag is also how Effects tells music from effects, so an effect must not be made as
        // a loop.
        source->loop = loop;
        names[source->clip] = name;
        return source;
    }

    // The effects played since the last call, in order; music is left out.
    std::vector<std::string> Effects() {
        std::vector<std::string> effects;
        for (const auto& play : backend.audio.plays) {
            if (!play.loop)
                effects.push_back(names[play.sound]);
        }
        // Clears music and effects alike, so the next call reports only what follows. Tests also
        // call Effects and ignore the result to drop the sounds of their setup.
        backend.audio.plays.clear();
        return effects;
    }

    using Names = std::vector<std::string>;
};

// The -1 leaves out the level's AI line and the last argument adds its boss line. The second level
// has neither, so the music must change back within the same scene.
TEST_F(BoardSoundTest, MusicFollowsTheBossFlagOfTheLevel) {
    PlayLevel(MakeGrid(5, 9, {{2, 4, CellType::Player1}, {2, 0, CellType::Player2}}), -1, true);
    EXPECT_EQ(sounds->MusicSource, sounds->BossMusic);
    EXPECT_TRUE(sounds->BossMusic->isPlaying());
    PlayLevel(MakeGrid(5, 9, {{2, 4, CellType::Player1}, {2, 0, CellType::Player2}}));
    EXPECT_EQ(sounds->MusicSource, sounds->EnemyMusic);
}

TEST_F(BoardSoundTest, SelectionCloneAndJumpEachHaveTheirSound) {
    // With two people no computer move adds sounds of its own in between.
    PlayLevelForTwo(MakeGrid(5, 13, {{2, 2, CellType::Player1}, {2, 12, CellType::Player2}}));
    Effects();
    board->Click(2, 2, CellType::Player1);
    EXPECT_EQ(Effects(), Names{"Select"});
    board->Click(2, 2, CellType::Player1);  // dropping the selection is silent
    EXPECT_EQ(Effects(), Names{});
    board->Click(2, 2, CellType::Player1);
    board->Click(2, 4, CellType::Player1);
    EXPECT_EQ(Effects(), (Names{"Select", "Move"}));
    // The click passes Player1 although the piece belongs to Player 2: the argument does not have
    // to match the side to move.
    board->Click(2, 12, CellType::Player1);  // Player2's turn in a two-player game
    // Four rows along the column is a jump, from 12 to 8; the two rows from 2 to 4 above were a
    // clone.
    board->Click(2, 8, CellType::Player1);
    EXPECT_EQ(Effects(), (Names{"Select", "Jump"}));
}

TEST_F(BoardSoundTest, ComputerTurnSelectsWithASoundAndThenMoves) {
    PlayLevel(MakeGrid(5, 11, {{2, 2, CellType::Player1}, {2, 8, CellType::Player2}}));
    board->Click(2, 2, CellType::Player1);
    board->Click(2, 4, CellType::Player1);
    Effects();
    // 89 frames are 1.483 s, one frame short of the selection at 1.5 s.
    RunFrames(89);
    EXPECT_EQ(Effects(), Names{});
    RunFrames(1);  // 1.5 s: the computer's piece lights up
    EXPECT_EQ(Effects(), Names{"Select"});
    RunFrames(90);  // 3.0 s: its move
    const Names moved = Effects();
    // Stops the test before moved[0] is read from an empty list. Which of the two sounds it is
    // depends on the move the computer chooses.
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(moved[0] == "Move" || moved[0] == "Jump") << moved[0];
}

// Player 1's defeat sounds "Lose" even between two people, where the other person has won.
TEST_F(BoardSoundTest, TheResultIsHeardFromPlayerOnesSide) {
    struct Case {
        std::vector<CellType> cells;  // a full 3 x 4 board's playable cells
        const char* sound;
    };
    const CellType P1 = CellType::Player1, P2 = CellType::Player2;
    // A 3 x 4 board has six playable cells, two in each column. They are all taken, so the game is
    // over from the start, at 4 to 2, 1 to 5 and 3 to 3.
    const Case cases[] = {{{P1, P1, P1, P1, P2, P2}, "Win"},
                          {{P1, P2, P2, P2, P2, P2}, "Lose"},
                          {{P1, P1, P1, P2, P2, P2}, "Draw"}};
    for (bool twoPlayers : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.sound) + (twoPlayers ? " two players" : ""));
            hexaflip::CellGrid grid = MakeGrid(3, 4, {});
            size_t next = 0;
            for (int x = 0; x < 3; ++x) {
                for (int y = 0; y < 4; ++y) {
                    // The cells are dealt out column by column: the first two go to (0, 0) and (0,
                    // 2), the third to (1, 1).
                    if ((x + y) % 2 == 0)
                        grid.Set(x, y, c.cells[next++]);
                }
            }
            gameManager->Levels = {LevelText(grid)};
            board->CreateBoard(hexaflip::GameType::Classic, 1, twoPlayers);
            Effects();
            // 150 frames are 2.5 s, enough for the result to be heard; the comparison also fails
            // if any other effect plays in that time.
            RunFrames(150);
            EXPECT_EQ(Effects(), Names{c.sound});
        }
    }
}

}  // namespace
}  // namespace gametest

/*
 * Opens the game scene on a headless engine and checks what it builds: the objects wired to the
 * managers, the panels, texts, sounds, camera and board. A test first sets the record and the
 * level texts, because the scene reads them while it opens, then calls OpenScene, which also runs
 * one frame. After that it drives the game through board clicks, button presses or direct calls to
 * the manager, and runs frames where time has to pass. Play() and Board() look up the current
 * instances, so they can be used only once a scene is open, and a reload puts new objects behind
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "GameSceneTestFixture.h"
#include "app/HeadlessPlay.h"
#include "art/ShapeArt.h"
#include "audio/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "play/DestroySplatter.h"
#include "progress/OleDate.h"
#include "scenes/FlashText.h"
#include "screens/LevelHintBox.h"

namespace {

using gametest::GameSceneTest;
using hexaflip::CellController;
using hexaflip::CellType;
using hexaflip::GameSceneSettings;
using hexaflip::Opening;

// Level numbers start at 1, while the manager's Levels list starts at 0: level 1 is read from
// Levels[0].
GameSceneSettings OpenLevel(int level) {
    GameSceneSettings settings;
    settings.Opening = Opening::Level;
    settings.Level = level;
    return settings;
}

// A missing label becomes a text that no test expects, so the comparison fails with a readable
// message instead of dereferencing null.
std::string Text(const engine::ui::Label* label) {
    return label == nullptr ? "<none>" : label->text;
}

TEST_F(GameSceneTest, EveryFieldTheLayoutOwesTheManagersIsSet) {
    OpenScene(OpenLevel(1));
    hexaflip::GamePlayManager& play = Play();
    // The fields have different pointer types; the cast to const void* lets one list hold them
    // all, since only null or not null matters here.
    for (const void* field : {static_cast<const void*>(play.Hud.Player1Score),
                              static_cast<const void*>(play.Hud.Player2Score),
                              static_cast<const void*>(play.Hud.Player1Name),
                              static_cast<const void*>(play.Hud.Player2Name),
                              static_cast<const void*>(play.GameBoard),
                              static_cast<const void*>(play.GameCamera),
                              static_cast<const void*>(play.Hud.BossLevelObject),
                              static_cast<const void*>(play.Hud.FlashTextObject),
                              static_cast<const void*>(play.Hud.LevelScoreAndHearts),
                              static_cast<const void*>(play.Hud.BossAnim),
                              static_cast<const void*>(play.StartPanel),
                              static_cast<const void*>(play.LevelPanel),
                              static_cast<const void*>(play.HelpPanel),
                              static_cast<const void*>(play.DialogOutOfLives),
                              static_cast<const void*>(play.DialogRestart),
                              static_cast<const void*>(play.DialogGiveUp),
                              static_cast<const void*>(play.DialogGameOver),
                              static_cast<const void*>(play.DialogPause),
                              static_cast<const void*>(play.Hud.EditModeLevelNumber),
                              static_cast<const void*>(play.Hud.LevelNumber),
                              static_cast<const void*>(play.Hud.LevelTitle),
                              static_cast<const void*>(play.Hud.ScoreNumber)})
        EXPECT_NE(field, nullptr);
    // Both managers must point to the same root object, as the play manager's GameBoard is where
    // the tests count the cells.
    EXPECT_EQ(Board().Board, play.GameBoard);
    EXPECT_TRUE(static_cast<bool>(Board().TileTemplate));
    EXPECT_EQ(play.GameCamera, engine::Camera::main());

    // The panels wait hidden; the no-more-moves flash and the boss wait for their moment.
    for (engine::GameObject* panel :
         {play.StartPanel, play.LevelPanel, play.HelpPanel, play.DialogOutOfLives,
          play.DialogRestart, play.DialogGiveUp, play.DialogGameOver, play.DialogPause})
        EXPECT_FALSE(panel->activeSelf()) << panel->name;
    EXPECT_FALSE(play.Hud.FlashTextObject->activeSelf());
    EXPECT_FALSE(play.Hud.BossLevelObject->activeSelf());
    // The field is a label, so its object is asked. OpenLevel leaves EditMode at its default;
    // EditModeShowsTheExportLevelNumber covers the other case.
    EXPECT_FALSE(play.Hud.EditModeLevelNumber->gameObject->activeSelf());
}

TEST_F(GameSceneTest, TheCellTemplateCarriesEveryPictureOnAChildOfItsOwn) {
    OpenScene(OpenLevel(1));
    // The template is a prefab, so its component and children are inspected on a copy made from
    // it.
    engine::GameObject* tile = engine::Instantiate(Board().TileTemplate);
    auto* cell = tile->GetComponent<CellController>();
    ASSERT_NE(cell, nullptr);
    // Each field is paired with the name its child object must have, so two fields wired the wrong
    // way round fail the name check.
    const std::pair<const char*, engine::SpriteRenderer*> pictures[] = {
        {"DefaultArea", cell->DefaultArea},   {"Player1", cell->Player1},
        {"Player2", cell->Player2},           {"Player1Burst", cell->Player1Burst},
        {"Player2Burst", cell->Player2Burst}, {"Blocker", cell->Blocker},
        {"JumpArea", cell->JumpArea},         {"CloneArea", cell->CloneArea},
        {"SelectedArea", cell->SelectedArea}};
    std::set<engine::GameObject*> objects;
    for (const auto& [name, picture] : pictures) {
        // Ends the test here on a null picture, because the next lines dereference it.
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->gameObject->name, name);
        EXPECT_EQ(picture->transform->parent(), tile->transform) << name;
        EXPECT_TRUE(picture->sprite.valid()) << name;
        objects.insert(picture->gameObject);
    }
    // The set drops duplicates: if two of the nine pictures shared an object, it would hold eight.
    EXPECT_EQ(objects.size(), std::size(pictures));
    // The sides and the three highlights must never be mistaken for one another.
    EXPECT_FALSE(cell->Player1->sprite == cell->Player2->sprite);
    // All three pairs are compared, because two unequal pairs would still allow the third to be
    // the same picture.
    EXPECT_FALSE(cell->JumpArea->sprite == cell->CloneArea->sprite);
    EXPECT_FALSE(cell->CloneArea->sprite == cell->SelectedArea->sprite);
    EXPECT_FALSE(cell->JumpArea->sprite == cell->SelectedArea->sprite);

    // The splatters are prefabs held by the cell and not children of the tile, so each is
    // instantiated to see which components its copies carry.
    for (const engine::Prefab* splatter : {&cell->Player1Splatter, &cell->Player2Splatter}) {
        ASSERT_TRUE(static_cast<bool>(*splatter));
        engine::GameObject* copy = engine::Instantiate(*splatter, tile->transform);
        EXPECT_NE(copy->GetComponent<hexaflip::DestroySplatter>(), nullptr);
        EXPECT_NE(copy->GetComponent<engine::SpriteRenderer>(), nullptr);
    }
}

// One way to open the scene, with the state expected right after its first frame. A sizeX of 0
// also skips the check of the level number, since a generated board has none to compare.
struct OpeningCase {
    const char* name;
    GameSceneSettings settings;
    int sizeX, sizeY;  // 0: a generated board, 9 or 11 by 17 or 19
    const char* player1Name;
    const char* player2Name;
    bool levelGroupShown;
    bool boss;
    const char* music;
};

// GoogleTest finds this overload by the argument's type and prints the case name in messages
// instead of the raw bytes of the struct.
void PrintTo(const OpeningCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds the parameter to the existing fixture through WithParamInterface. TestWithParam would bring
// in a second ::testing::Test base.
class GameSceneOpeningTest : public GameSceneTest,
                             public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(GameSceneOpeningTest, TheSceneOpensTheRequestedGame) {
    const OpeningCase& c = GetParam();
    OpenScene(c.settings);
    hexaflip::GamePlayManager& play = Play();
    const auto& cells = Board().GetBoard();
    if (c.sizeX > 0) {
        EXPECT_EQ(cells.SizeX(), c.sizeX);
        EXPECT_EQ(cells.SizeY(), c.sizeY);
        EXPECT_EQ(Text(play.Hud.LevelNumber), std::to_string(c.settings.Level));
    } else {
        EXPECT_TRUE(cells.SizeX() == 9 || cells.SizeX() == 11) << cells.SizeX();
        EXPECT_TRUE(cells.SizeY() == 17 || cells.SizeY() == 19) << cells.SizeY();
    }
    EXPECT_EQ(play.TwoPlayers(), c.settings.Opening == Opening::TwoPlayers);
    EXPECT_EQ(play.CurrentTurn(), hexaflip::PlayerTurn::Player1Turn);
    EXPECT_FALSE(play.DisableBoardClicks);
    EXPECT_FALSE(play.StartPanel->activeSelf());
    EXPECT_EQ(Text(play.Hud.Player1Name), c.player1Name);
    EXPECT_EQ(Text(play.Hud.Player2Name), c.player2Name);
    EXPECT_EQ(play.Hud.LevelScoreAndHearts->activeSelf(), c.levelGroupShown);
    EXPECT_EQ(play.Hud.BossLevelObject->activeSelf(), c.boss);
    // The camera's size follows the shorter side of the board: 7 x 13 gives 7 * 0.7 = 4.9, and a
    // generated board 9 wide gives 6.3.
    EXPECT_FLOAT_EQ(play.GameCamera->orthographicSize,
                    std::min(cells.SizeX(), cells.SizeY()) * 0.7f);
    // The cells sit under the board root, one per grid position, named by their place.
    EXPECT_EQ(play.GameBoard->childCount(), cells.SizeX() * cells.SizeY());
    // Column first, then row. The position exists on every board opened here, as the smallest, 7 x
    // 13, reaches (6, 12).
    EXPECT_EQ(cells.At(3, 10)->gameObject->name, "Tile_3x10");

    hexaflip::SoundManager* sound = hexaflip::SoundManager::instance;
    ASSERT_NE(sound, nullptr);
    // MusicSource is the source of the current tune, so its sound name tells which tune the
    // opening chose.
    EXPECT_EQ(sound->MusicSource->soundName(), c.music);
}

GameSceneSettings TwoPlayers() {
    GameSceneSettings settings;
    settings.Opening = Opening::TwoPlayers;
    return settings;
}

// The last argument turns the case name into part of the test name. GoogleTest accepts only
// letters, digits and underscores there and needs each name to be unique, hence the names without
// spaces.
INSTANTIATE_TEST_SUITE_P(Openings, GameSceneOpeningTest,
                         ::testing::Values(OpeningCase{"FirstLevel", OpenLevel(1), 7, 13, "You",
                                                       "Enemy", true, false, "Enemy"},
                                           OpeningCase{"BossLevel", OpenLevel(10), 7, 13, "You",
                                                       "Enemy", true, true, "Boss"},
                                           OpeningCase{"LaterLevel", OpenLevel(7), 7, 13, "You",
                                                       "Enemy", true, false, "Enemy"},
                                           OpeningCase{"TwoPlayers", TwoPlayers(), 0, 0, "Player 1",
                                                       "Player 2", false, false, "Enemy"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameSceneTest, TheStartScreenOpensWhenNothingElseIsAskedAndPlayStartsTheSavedLevel) {
    // Level 4 instead of a fresh record's level, so that the checks below can tell the saved level
    // from a default. It must be set before the scene opens.
    Record().UnlockedLevels = 4;
    Record().CurrentLevel = 4;
    OpenScene(GameSceneSettings{});
    EXPECT_TRUE(Play().StartPanel->activeSelf());
    EXPECT_TRUE(Play().DisableBoardClicks);
    // A width of 0 means that no board has been built yet; the press on Play below brings the 7
    // wide one.
    EXPECT_EQ(Board().GetBoard().SizeX(), 0);

    ASSERT_TRUE(engine.Press(engine.FindObject("Play")));
    RunFrames(1);
    EXPECT_FALSE(Play().StartPanel->activeSelf());
    EXPECT_EQ(Board().GetBoard().SizeX(), 7);
    EXPECT_EQ(Text(Play().Hud.LevelNumber), "4");
    // The level's title stands under its number.
    EXPECT_EQ(Text(Play().Hud.LevelTitle), "Many at Once");
    EXPECT_TRUE(Play().Hud.LevelTitle->gameObject->activeInHierarchy());
}

TEST_F(GameSceneTest, ALevelsHintStandsOverTheBoardUntilTheFirstMove) {
    // Player1 at (2, 2) clones to (2, 4); Player2 waits far away.
    std::string board = "#Board 7 13\n2 2 1\n4 10 2\n";
    // Puts type 3 on the 45 cells whose x + y is odd. The two pieces at (2, 2) and (4, 10) and the
    // target (2, 4) have even sums, 4, 14 and 6, so no line overwrites a piece or closes the
    // target.
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 13; ++y) {
            if ((x + y) % 2 != 0)
                board += std::to_string(x) + " " + std::to_string(y) + " 3\n";
        }
    }
    // Replaces the texts of levels 1 and 2 before the scene reads them. Both use the same board,
    // so apart from the title only the hint differs.
    gameManager->Levels[0] = board +
                             "#Title Hinted\n#Hint Tap your piece, then a lit cell beside it: it "
                             "clones\n#AI 0\n";
    gameManager->Levels[1] = board + "#Title Plain\n#AI 0\n";
    OpenScene(OpenLevel(1));
    ASSERT_NE(Play().Hud.LevelHintObject, nullptr);
    EXPECT_TRUE(Play().Hud.LevelHintObject->activeInHierarchy());
    // Too long for one legible line: broken at the space nearest its middle.
    EXPECT_EQ(Text(Play().Hud.LevelHint->Lines[0]), "Tap your piece, then a lit");
    // The hint has 52 characters and a space at index 26, exactly the middle. The lines get 26 and
    // 25 characters, and the space itself is dropped.
    EXPECT_EQ(Text(Play().Hud.LevelHint->Lines[1]), "cell beside it: it clones");

    Board().Click(2, 2, hexaflip::CellType::Player1);
    EXPECT_TRUE(Play().Hud.LevelHintObject->activeSelf());  // a selection is not a move
    // The second click completes the move begun by the selection above, and only this hides the
    // hint.
    Board().Click(2, 4, hexaflip::CellType::Player1);
    EXPECT_FALSE(Play().Hud.LevelHintObject->activeSelf());

    // A level without a hint shows none.
    Play().LoadLevel(2);
    RunFrames(1);
    // The move has already hidden the hint, so this checks that loading level 2 does not bring it
    // back.
    EXPECT_FALSE(Play().Hud.LevelHintObject->activeSelf());
}

TEST_F(GameSceneTest, WithoutHeartsTheOutOfLivesDialogOpensInsteadOfABoard) {
    Record().Hearts = 0;
    // Not yet due: the hearts check at scene start gives nothing back.
    Record().TimeToRefill = hexaflip::OleDate::AddMinutes(hexaflip::OleDate::Now(), 10);
    OpenScene(OpenLevel(2));
    EXPECT_TRUE(Play().DialogOutOfLives->activeSelf());
    // The dialog takes the place of the game: no board is built, so its width stays 0.
    EXPECT_EQ(Board().GetBoard().SizeX(), 0);
}

TEST_F(GameSceneTest, OpeningTheSceneCreditsTheHeartsEarnedWhileItWasClosed) {
    Record().Hearts = 1;
    // Ten minutes past due earns one heart for the due time itself, and no further whole period
    // has passed, so 1 becomes 2. The real clock is used here; ten minutes leaves ample room for
    // the test's own running time.
    Record().TimeToRefill = hexaflip::OleDate::AddMinutes(hexaflip::OleDate::Now(), -10);
    OpenScene(OpenLevel(2));
    EXPECT_EQ(Record().Hearts, 2);
    EXPECT_FALSE(Play().DialogOutOfLives->activeSelf());
}

TEST_F(GameSceneTest, AReloadKeepsTheFirstSoundManagerAndOpensTheStartScreen) {
    OpenScene(OpenLevel(3));
    hexaflip::SoundManager* first = hexaflip::SoundManager::instance;
    // Kept only to compare addresses after the reload; it must not be dereferenced then, as the
    // scene it belongs to has been replaced.
    const auto* firstPlay = &Play();
    ASSERT_TRUE(first->EnemyMusic->isPlaying());

    Record().CurrentLevel = 1;  // the main menu would return to the saved level
    first->ChangeMusic("Menu");
    // The scene is still registered with the request for level 3, yet the reload must open the
    // start screen: the requested opening counts for the first load only.
    engine::SceneManager::LoadScene(hexaflip::GAME_SCENE);
    RunFrames(2);
    EXPECT_EQ(hexaflip::SoundManager::instance, first);
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_NE(&Play(), firstPlay);
    EXPECT_TRUE(Play().StartPanel->activeSelf());
    // The surviving manager keeps the tune set before the reload, as the start screen does not
    // switch to a level's music.
    EXPECT_EQ(first->MusicSource, first->MenuMusic);
    EXPECT_TRUE(first->MenuMusic->isPlaying());

    ASSERT_TRUE(engine.Press(engine.FindObject("Play")));
    RunFrames(1);
    // Level 1 comes from the record changed above; the level 3 opened at first would show if the
    // old request were used again.
    EXPECT_EQ(Text(Play().Hud.LevelNumber), "1");
    EXPECT_EQ(first->MusicSource, first->EnemyMusic);
    EXPECT_TRUE(first->EnemyMusic->isPlaying());
    int managers = 0;
    // Each comparison adds 0 or 1, so the sum counts the root objects that carry a SoundManager. A
    // reload that left its own manager beside the first would give 2.
    for (engine::GameObject* root : engine.roots())
        managers += root->GetComponent<hexaflip::SoundManager>() != nullptr;
    EXPECT_EQ(managers, 1);
}

TEST_F(GameSceneTest, APressOnAPieceSelectsItAndAPressOnAMarkedCellMovesIt) {
    OpenScene(OpenLevel(1));
    ASSERT_TRUE(hexaflip::PressFirstMove(engine));
    // The two presses, on the piece and on the marked cell, count as one move. No frame is run
    // between the press helper's return and these checks, so the turn is read before the test lets
    // time go on.
    EXPECT_EQ(Board().NumberOfMoves(), 1);
    EXPECT_EQ(Board().HumanNumberOfMoves(), 1);
    EXPECT_EQ(Play().CurrentTurn(), hexaflip::PlayerTurn::Player2Turn);
}

TEST_F(GameSceneTest, TheNoMoreMovesMessageFlashesEachTimeItIsShown) {
    OpenScene(OpenLevel(1));
    engine::GameObject* flash = Play().Hud.FlashTextObject;
    auto* group = flash->GetComponent<engine::ui::CanvasGroup>();
    // The second round starts from the faded state that the first one leaves, so it shows that the
    // message begins again at full alpha.
    for (int shown = 0; shown < 2; ++shown) {
        Play().ShowNoMoreMoves();
        EXPECT_TRUE(flash->activeSelf());
        EXPECT_FLOAT_EQ(group->alpha, 1);
        // The extra 0.05 s, three frames at 1/60 s, moves the check past the edge into the hidden
        // phase. Running HIDDEN_SECONDS afterwards lands equally far inside the next shown phase.
        RunSeconds(hexaflip::FlashText::SHOWN_SECONDS + 0.05f);
        EXPECT_FLOAT_EQ(group->alpha, 0) << "between two flashes";
        RunSeconds(hexaflip::FlashText::HIDDEN_SECONDS);
        EXPECT_FLOAT_EQ(group->alpha, 1);
        // Long enough for the remaining flashes and the final fade to finish.
        RunSeconds(5);
        EXPECT_FLOAT_EQ(group->alpha, 0) << "faded out at the end";
    }
}

TEST_F(GameSceneTest, TheBossPulsesWhenABossLevelEnds) {
    OpenScene(OpenLevel(5));
    engine::GameObject* boss = Play().Hud.BossLevelObject;
    // Starts the animation directly, without playing the level to its end.
    Play().Hud.BossAnim->Play(0);
    float largest = 1;
    // 90 frames are 1.5 s. The scale is sampled after each one because the peak lies somewhere in
    // between, and by the last frame the boss must be back at its normal size.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        largest = std::max(largest, boss->transform->localScale.x);
    }
    EXPECT_GT(largest, 1.2f);
    EXPECT_FLOAT_EQ(boss->transform->localScale.x, 1);
}

TEST_F(GameSceneTest, EditModeShowsTheExportLevelNumber) {
    GameSceneSettings settings = OpenLevel(2);
    // Set before OpenScene, which hands the settings to the scene.
    settings.EditMode = true;
    OpenScene(settings);
    EXPECT_TRUE(Board().EditMode);
    EXPECT_TRUE(Play().Hud.EditModeLevelNumber->gameObject->activeInHierarchy());
    EXPECT_EQ(Text(Play().Hud.EditModeLevelNumber), "2");
}

// The board's textures stay with the engine for the density drawn last: the scene built again
// draws with them, a board of another width gets pictures of its own density.
TEST_F(GameSceneTest, TheBoardsPicturesAreKeptForTheDensityDrawnLast) {
    // Reads the tile picture from a temporary copy of the template. The sprite is copied out
    // before the tile is destroyed, and Board() is looked up at each call, so the lambda also
    // works after the reload.
    const auto tileSprite = [this] {
        engine::GameObject* tile = engine::Instantiate(Board().TileTemplate);
        const engine::Sprite sprite = tile->GetComponent<CellController>()->DefaultArea->sprite;
        engine::Destroy(tile);
        return sprite;
    };
    OpenScene(OpenLevel(1));
    const engine::Sprite first = tileSprite();
    ASSERT_TRUE(first.valid());
    engine::SceneManager::LoadScene(hexaflip::GAME_SCENE);
    RunFrames(2);
    // The reloaded scene opens on the start screen, so the level has to be loaded by hand to get
    // the same board, and with it the same density, as before.
    Play().LoadLevel(1);
    RunFrames(1);
    EXPECT_TRUE(tileSprite() == first) << "a scene built again uploads nothing anew";
    // The fixture loads only levels 1 to 10, so this text is read from its file and put in place
    // of level 2. The shorter side grows from 7 to 9 and the camera's size from 4.9 to 6.3, which
    // changes the density.
    std::ifstream wider(std::filesystem::path(HEXAFLIP_SOURCE_DIR) / "assets/levels/level011.txt");
    gameManager->Levels[1].assign(std::istreambuf_iterator<char>(wider), {});  // 9 x 17, not 7 x 13
    Play().LoadLevel(2);
    RunFrames(1);
    const engine::Sprite other = tileSprite();
    const float density = engine::Camera::main()->pixelsPerUnit();
    // Guards the checks below: at an equal density, keeping the first picture would be correct and
    // they would prove nothing.
    ASSERT_NE(density, first.pixelsPerUnit());
    EXPECT_FALSE(other == first);
    EXPECT_EQ(other.pixelsPerUnit(), density);
    // The picture is as wide as the tile in world units times the pixels per unit, rounded to
    // whole pixels.
    EXPECT_EQ(other.width(), std::lround(hexaflip::ShapeArt::HEX_TILE_WIDTH * density));
}

TEST_F(GameSceneTest, TheHoneycombCoversTheViewWhateverTheBoardsWidth) {
    OpenScene(OpenLevel(1));
    engine::GameObject* background = engine.FindObject("Background");
    ASSERT_NE(background, nullptr);
    auto* picture = background->GetComponent<engine::SpriteRenderer>();
    // The levels are loaded one after another in the same scene, so the background has to fit the
    // view after each load and not just when the scene is built.
    for (int level : {1, 7, 2}) {
        Play().LoadLevel(level);
        RunFrames(1);
        // orthographicSize is half the height of the view: 4.9 for a board 7 wide gives 9.8, and
        // the line below makes that 5.5125 wide.
        const float viewHeight = 2 * Play().GameCamera->orthographicSize;
        // 1080 x 1920 is the screen of the fixture's backend. The multiplication comes first and
        // is done in float; 1080 / 1920 alone would be an integer division and give 0.
        const float viewWidth = viewHeight * 1080 / 1920;
        EXPECT_NEAR(picture->worldSize().y, viewHeight, 1e-3f) << "level " << level;
        EXPECT_NEAR(picture->worldSize().x, viewWidth, 1e-3f) << "level " << level;
        EXPECT_NEAR(background->transform->position().x, 0, 1e-4f);
        EXPECT_NEAR(background->transform->position().y, 0, 1e-4f);
    }
}

TEST_F(GameSceneTest, TheSoundManagerHasANamedSourceForEveryTuneAndEffect) {
    OpenScene(OpenLevel(1));
    hexaflip::SoundManager* sound = hexaflip::SoundManager::instance;
    ASSERT_NE(sound, nullptr);
    struct Expected {
        engine::AudioSource* source;
        const char* name;
        bool music;
    };
    // The last value is also the expected loop flag: tunes repeat, effects play once.
    const Expected sources[] = {
        {sound->MenuMusic, "Menu", true},  {sound->EnemyMusic, "Enemy", true},
        {sound->BossMusic, "Boss", true},  {sound->SelectSound, "Select", false},
        {sound->MoveSound, "Move", false}, {sound->JumpSound, "Jump", false},
        {sound->HitSound, "Hit", false},   {sound->WinSound, "Win", false},
        {sound->LoseSound, "Lose", false}, {sound->DrawSound, "Draw", false}};
    std::set<engine::SoundId> clips;
    for (const Expected& expected : sources) {
        ASSERT_NE(expected.source, nullptr) << expected.name;
        EXPECT_EQ(expected.source->soundName(), expected.name);
        EXPECT_EQ(expected.source->loop, expected.music) << expected.name;
        EXPECT_NE(expected.source->clip, 0u) << expected.name << " has no synthesised sound";
        clips.insert(expected.source->clip);
    }
    // Ten sources must give ten different clips; two sharing one would leave nine in the set.
    EXPECT_EQ(clips.size(), std::size(sources));
}

}  // namespace

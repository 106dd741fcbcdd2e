/*
 * Runs the save code against a real folder under /tmp and checks what is left on disk as well as
 * what is loaded. Tests put a save in place or write one, load it in Game mode, which moves an
 * unreadable save aside and clears temporary files, or in ReadOnly mode, which leaves the disk
 * alone, and then look at the folder. The crash, disk limit and concurrency tests fork children
 * that share the folder with the parent. Such children must end by a signal or _exit, so that only
 * the parent runs the fixture's clean-up.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CryptoOpenSslCommand.h"
#include "progress/AtomicFile.h"
#include "progress/BuildSettings.h"
#include "progress/Crypto.h"
#include "progress/OleDate.h"
#include "progress/SaveFile.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so a comparison with real content then fails instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The unnamed stream is closed at the end of the statement, so the text is on its way to the file
// before the function returns and a load right after sees all of it. Existing content is replaced.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Differs from a fresh record in each field set here (12 levels instead of 1, 1 heart instead of
// 3, music off), so a load that fell back to a fresh record cannot pass for a good one.
// LevelScore[10] belongs to level 11, as the index starts at 0.
GameState Progress() {
    GameState state;
    state.UnlockedLevels = 12;
    state.CurrentLevel = 11;
    state.Hearts = 1;
    state.Music = false;
    state.LevelScore[10] = 150;
    return state;
}

fs::path MakeTempFolder() {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // string literal. The returned pointer leads into the array, and the path copies the text
    // before the array goes away.
    char pattern[] = "/tmp/hexaflip-save-XXXXXX";
    return mkdtemp(pattern);
}

class SaveFileTest : public testing::Test {
  protected:
    ~SaveFileTest() override {
        // The hook is not held by the fixture, so it is cleared here to keep it from reaching a
        // later test in the same process.
        SetBeforeRenameHookForTesting(nullptr);
        fs::remove_all(dataFolder);
    }

    fs::path UserData() const { return dataFolder / "userData"; }
    fs::path SavePath() const { return UserData() / "data0.dat"; }
    // The kept copies of unreadable saves: data0.dat.unreadable, then .unreadable.2, ...
    fs::path AsidePath(int number = 1) const {
        return UserData() / ("data0.dat.unreadable" +
                             (number == 1 ? std::string() : "." + std::to_string(number)));
    }
    // Files in the save folder other than the save and its kept copies: temporary files.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        // Throws if the save folder does not exist, so call it only after a save or PlaceSave has
        // made the folder.
        for (const auto& entry : fs::directory_iterator(UserData())) {
            const std::string name = entry.path().filename().string();
            if (name != "data0.dat" && !name.starts_with("data0.dat.unreadable")) {
                names.push_back(name);
            }
        }
        return names;
    }
    // Puts a save file with this content in place, as an earlier run would have.
    void PlaceSave(const std::string& content) const {
        fs::create_directories(UserData());
        WriteFile(SavePath(), content);
    }

    ScopedOleClock clock{46014.5};
    // Must stay above saveFile: members are initialised in declaration order, and saveFile takes
    // its path from this one.
    fs::path dataFolder = MakeTempFolder();
    SaveFile saveFile{dataFolder.string()};
};

// The folder has no slash at its end and the file name starts with one after another, so FilePath
// holds a double slash. The system reads that as a single one, which is why SavePath, built with
// one slash, names the same file.
TEST_F(SaveFileTest, PathIsTheUserDataFolderOfThePersistentFolder) {
    EXPECT_EQ(saveFile.FolderPath(), dataFolder.string() + "/userData");
    EXPECT_EQ(saveFile.FileName(), "/data0.dat");
    EXPECT_EQ(saveFile.FilePath(), dataFolder.string() + "/userData//data0.dat");
    saveFile.Save(GameState());
    EXPECT_TRUE(fs::is_regular_file(SavePath()));
    EXPECT_EQ(fs::directory_iterator(UserData())->path(), SavePath());  // nothing else left
}

// The fixture makes only the outer folder, so a load that created userData would be caught by the
// last check. NoFile is kept apart from Unreadable: a first start is no damage, and nothing is
// moved aside.
TEST_F(SaveFileTest, FirstStartGivesAFreshRecordAndWritesNothing) {
    const auto result = SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::Game);
    EXPECT_EQ(result.outcome, SaveFile::LoadOutcome::NoFile);
    EXPECT_EQ(result.state.Hearts, 3);
    EXPECT_EQ(result.state.MaxHearts, 3);
    EXPECT_EQ(result.state.UnlockedLevels, 1);
    EXPECT_EQ(result.state.CurrentLevel, 1);
    EXPECT_TRUE(result.state.Music);
    EXPECT_TRUE(result.state.SoundFx);
    EXPECT_EQ(result.state.GetHighScore(), 0);
    EXPECT_FALSE(fs::exists(UserData()));
}

TEST_F(SaveFileTest, SavedRecordLoadsBack) {
    saveFile.Save(Progress());
    const auto result = SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::Game);
    EXPECT_EQ(result.outcome, SaveFile::LoadOutcome::Loaded);
    // Comparing the JSON text covers the fields written to it in one check, including those not
    // set by Progress().
    EXPECT_EQ(result.state.ToJsonString(false), Progress().ToJsonString(false));
}

TEST_F(SaveFileTest, ContentIsBase64OnlyWithoutLineBreakOrByteOrderMark) {
    saveFile.Save(Progress());
    const std::string content = ReadFile(SavePath());
    EXPECT_EQ(content.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // Holds only while the same text and password give the same cipher text. A random salt or
    // start value stored with each save would break this comparison, though not the loading.
    EXPECT_EQ(content, Crypto::EncryptString(Progress().ToJsonString(false)));
}

TEST_F(SaveFileTest, OpenSslCommandLineDecryptsTheSaveFile) {
    saveFile.Save(Progress());
    OpenSslCommand openssl;
    std::string json;
    // Decrypts with the openssl command instead of the game's own code, so a mistake made alike in
    // encrypting and decrypting cannot hide. It has to be an ASSERT, since the parse below would
    // throw on missing text.
    ASSERT_TRUE(openssl.Run(true, Crypto::DeriveKey(CipherPassword()), ReadFile(SavePath()), json));
    // ordered_json keeps the keys in file order, where plain json would sort them. The checks on
    // the first and last key depend on that.
    const auto record = nlohmann::ordered_json::parse(json);
    EXPECT_EQ(record["UnlockedLevels"], 12);
    EXPECT_EQ(record["Music"], false);
    EXPECT_EQ(record["LevelScore"].size(), 500u);
    EXPECT_EQ(record["LevelScore"][10], 150);
    EXPECT_EQ(record.begin().key(), "UnlockedLevels");
    EXPECT_EQ((--record.end()).key(), "Version");
}

TEST_F(SaveFileTest, PlainJsonIsReadAndSavedBackEncrypted) {
    // SoundFx is left out on purpose: a field missing from the text keeps its fresh value, here
    // true.
    PlaceSave("{\"UnlockedLevels\":4,\"Hearts\":2}");
    GameState state = saveFile.Load();
    EXPECT_EQ(state.UnlockedLevels, 4);
    EXPECT_EQ(state.Hearts, 2);
    EXPECT_EQ(state.SoundFx, true);
    saveFile.Save(state);
    EXPECT_EQ(Crypto::DecryptString(ReadFile(SavePath())), state.ToJsonString(false));
    // A hand-edited file with a byte-order mark is still text.
    PlaceSave("\xEF\xBB\xBF{\"UnlockedLevels\":6}");
    EXPECT_EQ(saveFile.Load().UnlockedLevels, 6);
}

TEST_F(SaveFileTest, AnotherVersionWith600ScoresIsMigrated) {
    nlohmann::ordered_json old = nlohmann::ordered_json::parse(Progress().ToJsonString(false));
    old["Version"] = 1.0;
    // Brings the 500 stored scores to 600. The extra entries are not zero, so they would show if
    // they were kept: a total that still counted them would be 150 + 100 * 77 = 7850 instead of
    // 150.
    for (int i = 500; i < 600; ++i) {
        old["LevelScore"].push_back(77);
    }
    PlaceSave(Crypto::EncryptString(old.dump()));
    const GameState state = saveFile.Load();
    EXPECT_EQ(state.Version, 1.1f);
    EXPECT_EQ(state.UnlockedLevels, 12);
    EXPECT_EQ(state.Hearts, 1);
    EXPECT_EQ(state.GetScore(11), 150);
    EXPECT_EQ(state.GetHighScore(), 150);  // the 100 entries beyond 500 are dropped
}

struct DamagedCase {
    // Becomes the test's name once other characters are turned into underscores, so two cases must
    // not differ only in punctuation or spaces.
    const char* what;
    std::string content;
};

class DamagedSaveTest : public SaveFileTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveTest, GivesAFreshRecordAndKeepsTheFileAside) {
    const std::string& content = GetParam().content;
    PlaceSave(content);
    // Takes the first aside name in advance, so the damaged save has to go to ".unreadable.2".
    WriteFile(AsidePath(), "an older unreadable save");

    // The tool's mode changes nothing on disk.
    auto result = SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::ReadOnly);
    EXPECT_EQ(result.outcome, SaveFile::LoadOutcome::Unreadable);
    EXPECT_EQ(ReadFile(SavePath()), content);
    EXPECT_EQ(ReadFile(AsidePath()), "an older unreadable save");

    // Has to come after the ReadOnly load: this one moves the save away, and a later load would
    // find no file.
    result = SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::Game);
    EXPECT_EQ(result.outcome, SaveFile::LoadOutcome::Unreadable);
    EXPECT_EQ(result.state.ToJsonString(false), GameState().ToJsonString(false));
    EXPECT_FALSE(fs::exists(SavePath()));
    // Kept beside the copy kept before, which is never replaced.
    EXPECT_EQ(ReadFile(AsidePath()), "an older unreadable save");
    EXPECT_EQ(ReadFile(AsidePath(2)), content);

    // The next save destroys neither.
    saveFile.Save(result.state);
    EXPECT_EQ(ReadFile(AsidePath()), "an older unreadable save");
    EXPECT_EQ(ReadFile(AsidePath(2)), content);
}

// At namespace scope because the test parameters are built when the tests are registered, before a
// fixture exists.
const std::string kGood = Crypto::EncryptString(Progress().ToJsonString(false));

// Each case breaks a different stage of loading: the Base64 text, the cipher blocks, the key, the
// JSON or the kind of a value. The partial block comes from cutting 8 Base64 characters, at most 6
// bytes, which is less than a cipher block.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveTest,
    testing::Values(DamagedCase{"truncated", kGood.substr(0, kGood.size() / 2)},
                    DamagedCase{"cut to a partial block", kGood.substr(0, kGood.size() - 8)},
                    DamagedCase{"a changed character",
                                [] {
                                    std::string damaged = kGood;
                                    // The fifth character from the end closes the last group of
                                    // four but one, so it is never "=" padding and the text stays
                                    // valid Base64. Choosing B where an A already stands makes
                                    // sure that something changes.
                                    damaged[damaged.size() - 5] =
                                        damaged[damaged.size() - 5] == 'A' ? 'B' : 'A';
                                    return damaged;
                                }()},
                    DamagedCase{"wrong key", Crypto::EncryptString(Progress().ToJsonString(false),
                                                                   "anotherpassword!")},
                    DamagedCase{"not Base64", "this save file is not Base64 at all"},
                    DamagedCase{"empty", ""},
                    DamagedCase{"broken plain JSON", "{\"UnlockedLevels\":"},
                    DamagedCase{"encrypted text that is not JSON", Crypto::EncryptString("hello")},
                    DamagedCase{"a value of the wrong kind", "{\"Hearts\":\"three\"}"}),
    [](const testing::TestParamInfo<DamagedCase>& test) {
        std::string name;
        // Googletest takes only letters, digits and underscores in a parameter name, so "wrong
        // key" becomes "wrong_key". The cast is needed because isalnum is undefined for negative
        // char values.
        for (char c : std::string(test.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_F(SaveFileTest, EverySaveFromABuildWithAnotherPasswordIsKept) {
    // Switching between builds: each start meets a save it cannot read, from the other build.
    std::vector<std::string> saves;
    for (int unlocked : {9, 4, 7}) {
        GameState other = Progress();
        other.UnlockedLevels = unlocked;
        saves.push_back(Crypto::EncryptString(other.ToJsonString(false), "anotherpassword!"));
        // Overwrites the readable save from the end of the round before. Each load then finds a
        // save under the other password, moves it to the next free aside name and gives a fresh
        // record with 1 level.
        PlaceSave(saves.back());
        EXPECT_EQ(saveFile.Load().UnlockedLevels, 1);
        saveFile.Save(GameState());
    }
    // Copies are numbered from 1 in the order they were met: the save with 9 levels is copy 1, the
    // one with 4 is copy 2 and the one with 7 is copy 3.
    for (size_t i = 0; i < saves.size(); ++i) {
        EXPECT_EQ(ReadFile(AsidePath(static_cast<int>(i) + 1)), saves[i]) << "copy " << i + 1;
    }
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(SaveFileTest, AFileLargerThanAnySaveIsUnreadableWithoutBeingReadWhole) {
    PlaceSave(std::string(SaveFile::MAX_FILE_BYTES + 1, 'A'));
    EXPECT_EQ(SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::ReadOnly).outcome,
              SaveFile::LoadOutcome::Unreadable);
    // A link to an endless device file: read to the cap, then refused.
    fs::remove(SavePath());
    // A device file reports no useful size, so a check of the size before reading would let it
    // through. Only a limit on the bytes actually read brings this load to an end.
    fs::create_symlink("/dev/zero", SavePath());
    EXPECT_EQ(SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::ReadOnly).outcome,
              SaveFile::LoadOutcome::Unreadable);
}

TEST_F(SaveFileTest, UnreadableEntryIsKeptAsideToo) {
    fs::create_directories(SavePath() / "inside");  // a folder where the file should be
    const auto result = SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::Game);
    EXPECT_EQ(result.outcome, SaveFile::LoadOutcome::Unreadable);
    // The whole folder is moved, so what was inside it is still there under the aside name.
    EXPECT_TRUE(fs::is_directory(AsidePath() / "inside"));
}

// The worst moment for a crash: the new content is complete in its temporary file but does not yet
// carry the save's name. The child dies exactly there, and the parent then checks the folder they
// share.
TEST_F(SaveFileTest, KillBetweenTemporaryFileAndRenameLeavesTheOldSaveWhole) {
    saveFile.Save(Progress());
    const std::string before = ReadFile(SavePath());

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Set after the fork, so only the child's copy of the program has the hook. SIGKILL cannot
        // be caught, so no handler or destructor gets to remove the temporary file, just as in a
        // real kill.
        SetBeforeRenameHookForTesting([] { raise(SIGKILL); });
        GameState changed = Progress();
        changed.UnlockedLevels = 99;
        try {
            saveFile.Save(changed);
        } catch (...) {
        }
        // An ordinary return would carry on with the tests in the child and run the fixture's
        // destructor, deleting the folder the parent still needs. Exiting with 0 fails the
        // WIFSIGNALED check below.
        _exit(0);  // only reached if the hook did not stop the writer
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    EXPECT_EQ(ReadFile(SavePath()), before);
    EXPECT_EQ(
        SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::ReadOnly).state.UnlockedLevels,
        12);
    ASSERT_EQ(Leftovers().size(), 1u);  // the half-done save it left
    EXPECT_TRUE(Leftovers()[0].starts_with("data0.dat.tmp-")) << Leftovers()[0];

    GameState next = Progress();
    next.UnlockedLevels = 13;
    // Saves with the dead writer's temporary file still in the folder, which must not stand in the
    // way of a new save.
    saveFile.Save(next);
    // The next start removes what the killed writer left.
    EXPECT_EQ(saveFile.Load().UnlockedLevels, 13);
    EXPECT_TRUE(Leftovers().empty());
}

// Writers killed at random moments of their saves, as a player's device kills a game: the save
// on disk is always one of the records written whole, never a damaged one.
TEST_F(SaveFileTest, KillsAtAnyMomentOfASaveLeaveAWholeSave) {
    saveFile.Save(Progress());
    // A fixed seed repeats the same delays on each run, though the point a save has reached when
    // the kill arrives still depends on scheduling.
    std::mt19937 random(12345);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            GameState state = Progress();
            for (int i = 0;; ++i) {
                // Runs through 20 to 69, apart from the 12 of the first save, so a loaded value
                // tells whether it came from a child or from before the first round.
                state.UnlockedLevels = 20 + i % 50;
                try {
                    saveFile.Save(state);
                } catch (...) {
                    // A save that throws ends the child by exit and not by signal, so the
                    // WIFSIGNALED check reports it instead of taking it for a kill.
                    _exit(3);
                }
            }
        }
        // Waits 0 to 2999 microseconds, so some children may die before their first save is done.
        // That is why 12 stays an allowed value.
        usleep(static_cast<useconds_t>(random() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed in round " << round;
        // ReadOnly, so that the check neither moves a damaged save out of sight nor clears
        // temporary files. Those may pile up over the rounds until the Game load after the loop.
        const auto loaded = SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::ReadOnly);
        ASSERT_EQ(loaded.outcome, SaveFile::LoadOutcome::Loaded) << "round " << round;
        const int unlocked = loaded.state.UnlockedLevels;
        EXPECT_TRUE(unlocked == 12 || (unlocked >= 20 && unlocked < 70)) << unlocked;
    }
    EXPECT_EQ(saveFile.Load().Hearts, 1);  // the next start also clears the leftovers
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(SaveFileTest, TwoProcessesSavingIntoOneFolderBothSucceedAndAReaderSeesWholeSaves) {
    // Puts a save in place before the writers start, so there is a file to find from the first
    // read on and NoFile counts as a failure too.
    saveFile.Save(Progress());
    std::vector<pid_t> writers;
    // Starts three writers, each saving its own record 40 times. Their levels are 30, 31 and 32,
    // so the final save can be traced to one of them whichever comes last.
    for (int writer = 0; writer < 3; ++writer) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            GameState state = Progress();
            state.UnlockedLevels = 30 + writer;
            for (int i = 0; i < 40; ++i) {
                try {
                    saveFile.Save(state);
                } catch (...) {
                    _exit(1);
                }
            }
            _exit(0);
        }
        writers.push_back(child);
    }
    // Counted and checked later instead of asserted in the loop: leaving the test early would skip
    // the waits and let the fixture delete the folder under running writers.
    int unreadable = 0;
    for (int read = 0; read < 200; ++read) {
        if (SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::ReadOnly).outcome !=
            SaveFile::LoadOutcome::Loaded) {
            ++unreadable;
        }
    }
    // All writers must have ended before the Load below, which clears temporary files and might
    // otherwise meet one still in use.
    for (pid_t child : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's save failed";
    }
    EXPECT_EQ(unreadable, 0);
    const int unlocked = saveFile.Load().UnlockedLevels;
    EXPECT_TRUE(unlocked >= 30 && unlocked <= 32) << unlocked;
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(SaveFileTest, ALinkAtATemporaryNameIsNeverFollowed) {
    saveFile.Save(Progress());
    // Lies outside userData, so Leftovers() does not list it.
    const fs::path victim = dataFolder / "victim.txt";
    WriteFile(victim, "somebody else's file");
    // The fixed temporary name of earlier versions, where a link would have been followed.
    fs::create_symlink(victim, SavePath().string() + ".tmp");
    GameState changed = Progress();
    changed.UnlockedLevels = 30;
    // Succeeds with the link in place and leaves its target untouched, since the new content goes
    // to a temporary file of another name.
    saveFile.Save(changed);
    EXPECT_EQ(ReadFile(victim), "somebody else's file");
    EXPECT_EQ(saveFile.Load().UnlockedLevels, 30);
    // The start's clean-up removes the link itself, not what it points to.
    EXPECT_FALSE(fs::exists(fs::symlink_status(SavePath().string() + ".tmp")));
    EXPECT_EQ(ReadFile(victim), "somebody else's file");
}

TEST_F(SaveFileTest, FullDiskFailsTheSaveAndKeepsTheOldOne) {
    saveFile.Save(Progress());
    const std::string before = ReadFile(SavePath());
    // In a child whose files may not grow past 16 bytes, every save meets a full disk.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default the signal for passing the size limit kills the process. Ignored, the write
        // fails with EFBIG instead, and the save can report it.
        signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both 16 bytes, far less than a save needs. A process without
        // privileges cannot raise its hard limit again, so this belongs in a child and not in the
        // test process.
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        GameState changed;
        changed.UnlockedLevels = 40;
        try {
            saveFile.Save(changed);
        } catch (const FileWriteError& error) {
            // Exit codes carry the result to the parent, because an EXPECT failing in the child
            // would not be counted there.
            _exit(error.reason == std::strerror(EFBIG) ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save reported success; 2: another reason";
    EXPECT_EQ(ReadFile(SavePath()), before);
    // No load has run since the failure, so the failed save must have removed its own temporary
    // file.
    EXPECT_TRUE(Leftovers().empty());
}

// The failure, in the player's words.
std::string FailureOfSave(const SaveFile& saveFile) {
    try {
        saveFile.Save(Progress());
    } catch (const FileWriteError& error) {
        return SaveFile::FailureText(error);
    }
    // Matches no failure text, so a save that succeeds unexpectedly shows up in the comparison.
    return "saved";
}

TEST_F(SaveFileTest, FailedSaveIsReportedAndChangesNothing) {
    // The file's place is taken by a folder: the rename fails after the temporary file is made.
    fs::create_directories(SavePath() / "inside");
    EXPECT_EQ(FailureOfSave(saveFile), "A folder is in the way of the save file");
    EXPECT_TRUE(fs::is_directory(SavePath() / "inside"));
    EXPECT_TRUE(Leftovers().empty());

    // The save folder's place is taken by a file.
    fs::remove_all(UserData());
    // With a file in the folder's place the folder cannot be made, so this save fails before any
    // temporary file, unlike the one above.
    WriteFile(UserData(), "not a folder");
    EXPECT_EQ(FailureOfSave(saveFile), "A file is in the way of the save folder");
    EXPECT_EQ(ReadFile(UserData()), "not a folder");
}

TEST(SaveFailureText, SaysTheCauseInPlainWordsAndKeepsTheSystemsTextForAnUnknownOne) {
    struct Case {
        int error;
        const char* text;
    };
    // Causes that mean the same to a player share a sentence: EROFS and EACCES, ENOSPC and EDQUOT.
    // ENAMETOOLONG stands for causes without a sentence and shows the system's text in brackets.
    const Case cases[] = {
        {EROFS, "The save folder is read-only"},
        {EACCES, "The save folder is read-only"},
        {ENOSPC, "The disk is full"},
        {EDQUOT, "The disk is full"},
        {EIO, "The disk could not be written"},
        {ENAMETOOLONG, "The save file could not be written (File name too long)"},
    };
    for (const Case& c : cases) {
        const FileWriteError error("path: cannot write", std::strerror(c.error),
                                   std::error_code(c.error, std::generic_category()));
        EXPECT_EQ(SaveFile::FailureText(error), c.text) << c.error;
    }
    // A failure the filesystem library reports in the system's category reads the same.
    const FileWriteError fromLibrary("path", "", std::error_code(EROFS, std::system_category()));
    // Two error codes are equal only if their categories match as well, so comparing with generic
    // codes alone would miss this one. Comparing with std::errc conditions covers both. The reason
    // is empty here, so the text has to come from the code.
    EXPECT_EQ(SaveFile::FailureText(fromLibrary), "The save folder is read-only");
}

// The notice shows the cause in the player's language, with the system's own text for a cause
// without words of its own.
TEST(SaveFailureText, SpeaksThePlayersLanguage) {
    // The translations must have been built into this folder, or SetLanguage fails and the test
    // stops there.
    const std::string locales = std::string(HEXAFLIP_BINARY_DIR) + "/locale";
    const struct {
        const char* language;
        int error;
        const char* text;
    } cases[] = {
        {"de", ENOSPC, "Der Datenträger ist voll"},
        {"ru", EROFS, "Папка сохранений доступна только для чтения"},
        {"fr", ENAMETOOLONG, "Impossible d’écrire le fichier de sauvegarde ({1})"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(text::SetLanguage(c.language, locales)) << c.language;
        const FileWriteError error("path: cannot write", std::strerror(c.error),
                                   std::error_code(c.error, std::generic_category()));
        // The system's own text, which the C library may translate as well.
        EXPECT_EQ(SaveFile::FailureText(error), text::Fill(c.text, {std::strerror(c.error)}))
            << c.language;
    }
    // The chosen language outlasts this test, so English is put back for tests that expect English
    // text.
    text::SetLanguage("en", locales);
}

struct ClampCase {
    const char* json;  // the stored record's counts
    // The counts expected after loading. Where the JSON leaves a count out, the fresh value is the
    // starting point: 3 hearts of 3, level 1 of 1.
    int32_t hearts, maxHearts, currentLevel, unlockedLevels;
};

class LoadedCountsTest : public SaveFileTest, public testing::WithParamInterface<ClampCase> {};

// A stored count outside its meaning (a hand-edited save, a damaged one that still reads) is
// brought within it when the game loads the record; what a normal game stores is kept.
TEST_P(LoadedCountsTest, AreBroughtWithinTheirMeaningOnLoad) {
    PlaceSave(GetParam().json);
    const GameState state = saveFile.Load();
    EXPECT_EQ(state.Hearts, GetParam().hearts);
    EXPECT_EQ(state.MaxHearts, GetParam().maxHearts);
    EXPECT_EQ(state.CurrentLevel, GetParam().currentLevel);
    EXPECT_EQ(state.UnlockedLevels, GetParam().unlockedLevels);
}

// The limits depend on each other, so order matters. MaxHearts is brought to 1..99 before Hearts
// to 0..MaxHearts: 4 of 0 becomes 1 of 1. UnlockedLevels is brought to 1..500 before CurrentLevel
// to 1..UnlockedLevels: level 50 with 3 unlocked becomes level 3.
INSTANTIATE_TEST_SUITE_P(
    Records, LoadedCountsTest,
    testing::Values(
        ClampCase{R"({"Hearts":2,"MaxHearts":3,"CurrentLevel":7,"UnlockedLevels":9})", 2, 3, 7, 9},
        ClampCase{R"({"Hearts":0,"MaxHearts":5,"CurrentLevel":500,"UnlockedLevels":500})", 0, 5,
                  500, 500},
        ClampCase{R"({"Hearts":2147483646})", 3, 3, 1, 1},
        ClampCase{R"({"Hearts":-5})", 0, 3, 1, 1},
        ClampCase{R"({"Hearts":4,"MaxHearts":0})", 1, 1, 1, 1},
        ClampCase{R"({"Hearts":2147483647,"MaxHearts":2147483647})", 99, 99, 1, 1},
        ClampCase{R"({"CurrentLevel":0,"UnlockedLevels":-3})", 3, 3, 1, 1},
        ClampCase{R"({"CurrentLevel":2147483647,"UnlockedLevels":2147483647})", 3, 3, 500, 500},
        // A current level past the unlocked ones would play a locked level, and its win would
        // unlock everything up to the level after it.
        ClampCase{R"({"CurrentLevel":50,"UnlockedLevels":3})", 3, 3, 3, 3},
        ClampCase{R"({"CurrentLevel":2147483647,"UnlockedLevels":1})", 3, 3, 1, 1}));

// The argument is the number of levels in the campaign. One record goes through all three calls:
// 11 of 40 becomes 10 of 10, then 9 of 4 becomes 4 of 4, and a count of 0 still leaves 1 of 1.
TEST(GameStateClamp, LevelsAreBroughtWithinTheCampaign) {
    GameState state;
    state.CurrentLevel = 11;
    state.UnlockedLevels = 40;
    state.ClampLoaded(10);
    EXPECT_EQ(state.CurrentLevel, 10);
    EXPECT_EQ(state.UnlockedLevels, 10);
    state.CurrentLevel = 9;
    state.UnlockedLevels = 4;
    state.ClampLoaded(10);
    EXPECT_EQ(state.CurrentLevel, 4) << "within the unlocked levels";
    state.ClampLoaded(0);  // a campaign without levels still names level 1
    EXPECT_EQ(state.CurrentLevel, 1);
    EXPECT_EQ(state.UnlockedLevels, 1);
}

}  // namespace
}  // namespace hexaflip

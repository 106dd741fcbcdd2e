#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "CryptoOpenSslCommand.h"
#include "progress/AtomicFile.h"
#include "progress/BuildSettings.h"
#include "progress/Crypto.h"
#include "progress/OleDate.h"
#include "progress/SaveFile.h"

namespace hexaflip {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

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
    char pattern[] = "/tmp/hexaflip-save-XXXXXX";
    return mkdtemp(pattern);
}

class SaveFileTest : public testing::Test {
  protected:
    ~SaveFileTest() override {
        SetBeforeRenameHookForTesting(nullptr);
        fs::remove_all(dataFolder);
    }

    fs::path UserData() const { return dataFolder / "userData"; }
    fs::path SavePath() const { return UserData() / "data0.dat"; }
    fs::path AsidePath() const { return UserData() / "data0.dat.unreadable"; }
    // Puts a save file with this content in place, as an earlier run would have.
    void PlaceSave(const std::string& content) const {
        fs::create_directories(UserData());
        WriteFile(SavePath(), content);
    }

    ScopedOleClock clock{46014.5};
    fs::path dataFolder = MakeTempFolder();
    SaveFile saveFile{dataFolder.string()};
};

TEST_F(SaveFileTest, PathIsTheUserDataFolderOfThePersistentFolder) {
    EXPECT_EQ(saveFile.FolderPath(), dataFolder.string() + "/userData");
    EXPECT_EQ(saveFile.FileName(), "/data0.dat");
    EXPECT_EQ(saveFile.FilePath(), dataFolder.string() + "/userData//data0.dat");
    saveFile.Save(GameState());
    EXPECT_TRUE(fs::is_regular_file(SavePath()));
    EXPECT_EQ(fs::directory_iterator(UserData())->path(), SavePath());  // nothing else left
}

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
    EXPECT_EQ(result.state.ToJsonString(false), Progress().ToJsonString(false));
}

TEST_F(SaveFileTest, ContentIsBase64OnlyWithoutLineBreakOrByteOrderMark) {
    saveFile.Save(Progress());
    const std::string content = ReadFile(SavePath());
    EXPECT_EQ(content.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(content, Crypto::EncryptString(Progress().ToJsonString(false)));
}

TEST_F(SaveFileTest, OpenSslCommandLineDecryptsTheSaveFile) {
    saveFile.Save(Progress());
    OpenSslCommand openssl;
    std::string json;
    ASSERT_TRUE(openssl.Run(true, Crypto::DeriveKey(CipherPassword()), ReadFile(SavePath()), json));
    const auto record = nlohmann::ordered_json::parse(json);
    EXPECT_EQ(record["UnlockedLevels"], 12);
    EXPECT_EQ(record["Music"], false);
    EXPECT_EQ(record["LevelScore"].size(), 500u);
    EXPECT_EQ(record["LevelScore"][10], 150);
    EXPECT_EQ(record.begin().key(), "UnlockedLevels");
    EXPECT_EQ((--record.end()).key(), "Version");
}

TEST_F(SaveFileTest, PlainJsonIsReadAndSavedBackEncrypted) {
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
    const char* what;
    std::string content;
};

class DamagedSaveTest : public SaveFileTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveTest, GivesAFreshRecordAndKeepsTheFileAside) {
    const std::string& content = GetParam().content;
    PlaceSave(content);
    WriteFile(AsidePath(), "an older unreadable save");

    // The tool's mode changes nothing on disk.
    auto result = SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::ReadOnly);
    EXPECT_EQ(result.outcome, SaveFile::LoadOutcome::Unreadable);
    EXPECT_EQ(ReadFile(SavePath()), content);
    EXPECT_EQ(ReadFile(AsidePath()), "an older unreadable save");

    result = SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::Game);
    EXPECT_EQ(result.outcome, SaveFile::LoadOutcome::Unreadable);
    EXPECT_EQ(result.state.ToJsonString(false), GameState().ToJsonString(false));
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_EQ(ReadFile(AsidePath()), content);

    // The next save no longer destroys it.
    saveFile.Save(result.state);
    EXPECT_EQ(ReadFile(AsidePath()), content);
}

const std::string kGood = Crypto::EncryptString(Progress().ToJsonString(false));

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveTest,
    testing::Values(DamagedCase{"truncated", kGood.substr(0, kGood.size() / 2)},
                    DamagedCase{"cut to a partial block", kGood.substr(0, kGood.size() - 8)},
                    DamagedCase{"a changed character",
                                [] {
                                    std::string damaged = kGood;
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
        for (char c : std::string(test.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_F(SaveFileTest, UnreadableEntryIsKeptAsideToo) {
    fs::create_directories(SavePath() / "inside");  // a folder where the file should be
    const auto result = SaveFile::LoadFile(saveFile.FilePath(), SaveFile::LoadMode::Game);
    EXPECT_EQ(result.outcome, SaveFile::LoadOutcome::Unreadable);
    EXPECT_TRUE(fs::is_directory(AsidePath() / "inside"));
}

TEST_F(SaveFileTest, KillBetweenTemporaryFileAndRenameLeavesTheOldSaveWhole) {
    saveFile.Save(Progress());
    const std::string before = ReadFile(SavePath());

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SetBeforeRenameHookForTesting([] { raise(SIGKILL); });
        GameState changed = Progress();
        changed.UnlockedLevels = 99;
        try {
            saveFile.Save(changed);
        } catch (...) {
        }
        _exit(0);  // only reached if the hook did not stop the writer
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    EXPECT_EQ(ReadFile(SavePath()), before);
    EXPECT_EQ(saveFile.Load().UnlockedLevels, 12);
    EXPECT_TRUE(fs::exists(SavePath().string() + ".tmp"));  // the half-done save it left

    GameState next = Progress();
    next.UnlockedLevels = 13;
    saveFile.Save(next);  // writes over the leftover
    EXPECT_EQ(saveFile.Load().UnlockedLevels, 13);
    EXPECT_FALSE(fs::exists(SavePath().string() + ".tmp"));
}

TEST_F(SaveFileTest, FullDiskFailsTheSaveAndKeepsTheOldOne) {
    saveFile.Save(Progress());
    const std::string before = ReadFile(SavePath());
    // Every write into the temporary file now meets a full disk.
    fs::create_symlink("/dev/full", SavePath().string() + ".tmp");
    GameState changed;
    changed.UnlockedLevels = 40;
    EXPECT_THROW(saveFile.Save(changed), FileWriteError);
    EXPECT_EQ(ReadFile(SavePath()), before);
    EXPECT_FALSE(fs::exists(fs::symlink_status(SavePath().string() + ".tmp")));
}

TEST_F(SaveFileTest, FailedSaveIsReportedAndChangesNothing) {
    // The file's place is taken by a folder: the rename fails after the temporary file is made.
    fs::create_directories(SavePath() / "inside");
    EXPECT_THROW(saveFile.Save(Progress()), FileWriteError);
    EXPECT_TRUE(fs::is_directory(SavePath() / "inside"));
    EXPECT_FALSE(fs::exists(SavePath().string() + ".tmp"));

    // The save folder's place is taken by a file.
    fs::remove_all(UserData());
    WriteFile(UserData(), "not a folder");
    EXPECT_THROW(saveFile.Save(Progress()), FileWriteError);
    EXPECT_EQ(ReadFile(UserData()), "not a folder");
}

}  // namespace
}  // namespace hexaflip

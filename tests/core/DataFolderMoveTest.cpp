/*
 * Tests moving a player's files from an old data folder into the current one, on real files below
 * a temporary folder. Each test lays out files with Write, calls MoveOldDataFolder, and then
 * checks the returned list of files left behind and what is on disk in both places.
 */
#include "progress/DataFolderMove.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace hexaflip {
namespace {

namespace fs = std::filesystem;

class DataFolderMoveTest : public testing::Test {
  protected:
    ~DataFolderMoveTest() override { fs::remove_all(root); }

    // Creates missing parent folders too, so writing below old also creates current. The temporary
    // stream closes at the end of its statement, so the text is in the file before the move
    // starts.
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Must stay above current and old, which are built from it in declaration order. mkdtemp
    // writes the final name into pattern, which is why that is an array and not a pointer to a
    // literal.
    fs::path root = [] {
        char pattern[] = "/tmp/hexaflip-move-XXXXXX";
        return fs::path(mkdtemp(pattern));
    }();
    // As on a desktop: the old, doubled folder lies inside the new one.
    fs::path current = root / "Hexaflip";
    fs::path old = current / "Hexaflip";
};

TEST_F(DataFolderMoveTest, AnOldSaveMovesIntoTheNewFolderAndTheOldFolderGoes) {
    Write(old / "userData/data0.dat", "saved progress");
    Write(old / "userData/gameService.json", "{}");
    Write(old / "Boards/Custom301.txt", "#Board 7 13");

    EXPECT_TRUE(MoveOldDataFolder(old.string(), current.string()).empty());

    EXPECT_EQ(Read(current / "userData/data0.dat"), "saved progress");
    EXPECT_EQ(Read(current / "userData/gameService.json"), "{}");
    EXPECT_EQ(Read(current / "Boards/Custom301.txt"), "#Board 7 13");
    EXPECT_FALSE(fs::exists(old));
}

TEST_F(DataFolderMoveTest, AFileInBothPlacesIsNeverOverwrittenNorLost) {
    Write(old / "userData/data0.dat", "old progress");
    Write(old / "userData/gameService.json", "old awards");
    Write(current / "userData/data0.dat", "new progress");

    const std::vector<std::string> left = MoveOldDataFolder(old.string(), current.string());

    // The list names files relative to the data folder.
    EXPECT_EQ(left, std::vector<std::string>{"userData/data0.dat"});
    EXPECT_EQ(Read(current / "userData/data0.dat"), "new progress");
    EXPECT_EQ(Read(old / "userData/data0.dat"), "old progress");
    // What has no twin moves as usual.
    EXPECT_EQ(Read(current / "userData/gameService.json"), "old awards");
    EXPECT_FALSE(fs::exists(old / "userData/gameService.json"));
}

TEST_F(DataFolderMoveTest, WithoutAnOldFolderNothingHappens) {
    Write(current / "userData/data0.dat", "new progress");
    EXPECT_TRUE(MoveOldDataFolder(old.string(), current.string()).empty());
    EXPECT_EQ(Read(current / "userData/data0.dat"), "new progress");
    // One entry, userData, means the call didn't create an empty old folder inside the current
    // one.
    EXPECT_EQ(std::distance(fs::directory_iterator(current), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace hexaflip

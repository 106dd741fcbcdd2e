/*
 * Checks how a typed level number becomes a file name and how a level text is saved under it. The
 * number is the gate: one that is refused must leave the disk untouched, while an accepted one may
 * create folders and replace an earlier file. Two kinds of failure are kept apart,
 * std::invalid_argument for the number and FileWriteError for the disk. The saving tests each work
 * in a temporary folder of their own, removed afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "levels/CustomLevelFile.h"
#include "progress/AtomicFile.h"

namespace hexaflip {
namespace {

namespace fs = std::filesystem;

TEST(CustomLevelFileTest, OnlyDigitsMakeAFileName) {
    struct Case {
        const char* number;
        const char* name;  // null: refused
    };
    // Between one and six ASCII digits are accepted, and leading zeros are kept, so 007 and 7
    // would name different files. The last case holds bytes outside ASCII, which must not pass as
    // digits.
    for (const Case& c :
         {Case{"1", "Custom1.txt"}, Case{"12", "Custom12.txt"}, Case{"007", "Custom007.txt"},
          Case{"999999", "Custom999999.txt"},
          // The name would otherwise leave the folder, or not be a number.
          Case{"", nullptr}, Case{"../../x", nullptr}, Case{"..", nullptr}, Case{"12/", nullptr},
          Case{"/etc/passwd", nullptr}, Case{"1\\2", nullptr}, Case{"12a", nullptr},
          Case{"-1", nullptr}, Case{"+5", nullptr}, Case{"1 2", nullptr}, Case{" 12", nullptr},
          Case{"12\n", nullptr}, Case{"1234567", nullptr}, Case{"\xd9\xa1\xd9\xa2", nullptr}}) {
        const auto name = CustomLevelFileName(c.number);
        if (c.name) {
            EXPECT_EQ(name, c.name) << c.number;
        } else {
            EXPECT_EQ(name, std::nullopt) << c.number;
        }
        // The two functions must agree on each input, so that a number reported as valid also
        // yields a name.
        EXPECT_EQ(IsCustomLevelNumber(c.number), c.name != nullptr) << c.number;
    }
}

class SaveCustomLevelTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp: a name of its own, so that both builds' runs of a test never share it.
        std::string pattern = (fs::temp_directory_path() / "hexaflip-custom-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so the folder is read from
        // pattern only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Binary mode keeps line ends as they were written. A file that cannot be opened reads as an
    // empty text.
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path folder;
};

TEST_F(SaveCustomLevelTest, WritesIntoTheFolderMadeForIt) {
    // Neither data nor Boards exists yet, so the save has to create both levels.
    const fs::path exportFolder = folder / "data" / "Boards";
    const fs::path written = SaveCustomLevel(exportFolder, "12", "#Board 7 13\n");
    EXPECT_EQ(written, exportFolder / "Custom12.txt");
    EXPECT_EQ(Read(written), "#Board 7 13\n");
    // A second save of the same number replaces the file.
    SaveCustomLevel(exportFolder, "12", "#Board 9 17\n");
    EXPECT_EQ(Read(written), "#Board 9 17\n");
    // One entry after two saves shows that no second or temporary file stays beside the level.
    EXPECT_EQ(std::distance(fs::directory_iterator(exportFolder), fs::directory_iterator()), 1);
}

TEST_F(SaveCustomLevelTest, ARefusedNumberWritesNothing) {
    fs::create_directories(folder / "Boards");
    for (const char* number : {"../../x", "", "1/2"}) {
        EXPECT_THROW(SaveCustomLevel(folder / "Boards", number, "text"), std::invalid_argument)
            << number;
    }
    // The single entry is the Boards folder made above. The walk starts at its parent and is
    // recursive, so a file written beside it or deeper would raise the count.
    EXPECT_EQ(
        std::distance(fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator()),
        1);
}

TEST_F(SaveCustomLevelTest, AFolderThatCannotBeMadeIsAWriteError) {
    fs::create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the file is in place
    // before the saves run into it.
    std::ofstream(folder / "Boards") << "a file where the folder should be";
    EXPECT_THROW(SaveCustomLevel(folder / "Boards", "3", "text"), FileWriteError);
    EXPECT_THROW(SaveCustomLevel(folder / "Boards" / "deeper", "3", "text"), FileWriteError);
}

}  // namespace
}  // namespace hexaflip

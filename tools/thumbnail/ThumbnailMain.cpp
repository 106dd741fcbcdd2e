// hexaflip-thumbnail LEVEL.txt OUT.png: the picture a level shows on its level-select button,
// drawn from the plain level text by the game's own board drawing. Run by the build for every
// campaign level.

#include <fstream>
#include <iostream>
#include <sstream>

#include "art/BoardPicture.h"
#include "engine/platform/sdl/PngFile.h"
#include "levels/LevelText.h"

namespace {

// The longer side in pixels: sharp on the level button of a 1440 x 2560 screen, the largest
// the layout is drawn for; a larger picture only costs decoding when the level select opens.
constexpr int THUMBNAIL_SIDE = 152;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: hexaflip-thumbnail LEVEL.txt OUT.png\n";
        return 2;
    }
    const std::string input = argv[1];
    const std::string output = argv[2];
    std::ifstream file(input, std::ios::binary);
    if (!file) {
        std::cerr << "hexaflip-thumbnail: cannot read '" << input << "'\n";
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        const hexaflip::LevelText level = hexaflip::ReadLevelText(text.str());
        const engine::Image picture =
            hexaflip::DrawBoardPicture(level.grid, THUMBNAIL_SIDE, THUMBNAIL_SIDE);
        if (!engine::SavePng(picture, output)) {
            std::cerr << "hexaflip-thumbnail: cannot write '" << output << "'\n";
            return 1;
        }
    } catch (const hexaflip::LevelTextError& error) {
        std::cerr << "hexaflip-thumbnail: " << input << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

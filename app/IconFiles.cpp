// hexaflip-icons DIR: the game's icon at the usual sizes of a desktop icon theme, as
// DIR/hicolor/NxN/apps/NAME.png. A build step: the icons are drawn by the game's art code.

#include <filesystem>
#include <iostream>
#include <string>

#include "art/GameIcon.h"
#include "engine/platform/sdl/PngFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: hexaflip-icons DIR NAME\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::string name = argv[2];
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string side = std::to_string(size);
        const auto folder = root / "hicolor" / (side + "x" + side) / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const auto path = folder / (name + ".png");
        if (!engine::SavePng(hexaflip::GameIcon(size), path.string())) {
            std::cerr << "hexaflip-icons: cannot write " << path.string() << "\n";
            return 1;
        }
    }
    return 0;
}

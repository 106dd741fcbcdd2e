#pragma once

// One entry of the level select's list of levels.

namespace hexaflip {

struct MapData {
    int Level = 0;  // from 1
    int Score = 0;
    bool IsLock = true;
};

}  // namespace hexaflip

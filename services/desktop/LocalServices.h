#pragma once

// The services a desktop player uses in place of the platform's: rewarded videos, the store
// and the game service, on one object that lives for the whole run, with a canvas of their
// own that draws over the game.

#include <string>

namespace engine {
class GameObject;
}

namespace hexaflip {

struct LocalServiceOptions {
    bool Ads = true;          // false: no video is ever ready
    bool Store = true;        // false: the store fails to initialise
    bool GameService = true;  // false: every sign-in fails
};

inline constexpr int LOCAL_SERVICES_SORT_ORDER = 100;

// Makes the services' object in the current engine and installs them as the platform's
// services. Their file goes to the persistent data folder's "userData".
engine::GameObject* InstallLocalServices(const LocalServiceOptions& options);

// The game service's file in a data folder.
std::string LocalGameServiceFile(const std::string& persistentDataPath);

}  // namespace hexaflip

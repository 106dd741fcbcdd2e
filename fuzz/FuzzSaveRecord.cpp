// The save loader on any bytes, by both of its roads: the first byte chooses the file's text
// as it stands (plain JSON when it begins with "{", cipher text otherwise) or the rest
// encrypted first, so that arbitrary text reaches the JSON reader through a good cipher. A
// record it reads writes back, plain and encrypted, as a text that reads back the same.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "FuzzCheck.h"
#include "progress/Crypto.h"
#include "progress/GameState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hexaflip;
    using fuzz::Check;
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string file = data[0] % 2 == 0 ? rest : Crypto::EncryptString(rest);
    GameState state;
    try {
        state.FromJsonFile(file);
    } catch (const std::exception&) {
        return 0;  // unreadable: the game starts with a fresh record
    }
    // What the game does with a loaded record.
    state.Version = GameState::CURRENT_VERSION;
    state.ClampLoaded(GameState::LEVEL_COUNT);
    Check(state.MaxHearts >= 1 && state.MaxHearts <= GameState::MAX_SANE_HEARTS);
    Check(state.Hearts >= 0 && state.Hearts <= state.MaxHearts);
    Check(state.CurrentLevel >= 1 && state.CurrentLevel <= state.UnlockedLevels);
    Check(state.UnlockedLevels >= 1 && state.UnlockedLevels <= GameState::LEVEL_COUNT);
    (void)state.GetHighScore();

    const std::string json = state.ToJsonString(false);
    for (const std::string& written : {json, state.ToJsonString(true)}) {
        GameState again;
        again.FromJsonFile(written);  // must not throw
        Check(again.ToJsonString(false) == json);
    }
    return 0;
}

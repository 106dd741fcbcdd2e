// The game service's record on any text: a text it reads writes back as compact JSON that
// reads back as the same record, within the reader's cap, and writes again the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/desktop/GameServiceRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hexaflip;
    using fuzz::Check;
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameServiceRecord record;
    try {
        record = GameServiceRecord::FromJson(text);
    } catch (const GameServiceRecordError&) {
        return 0;  // unreadable: kept aside, a fresh record replaces it
    }
    for (const auto& [id, scores] : record.Leaderboards) {
        Check(scores.size() <= GameServiceRecord::MAX_SCORES);
        for (size_t i = 1; i < scores.size(); ++i)
            Check(scores[i - 1].Score >= scores[i].Score);
    }
    const std::string written = record.ToJson();  // must not throw: no input here is near the cap
    Check(written.size() <= GameServiceRecord::MAX_JSON_BYTES);
    const GameServiceRecord again = GameServiceRecord::FromJson(written);  // must not throw
    Check(again == record);
    Check(again.ToJson() == written);
    return 0;
}

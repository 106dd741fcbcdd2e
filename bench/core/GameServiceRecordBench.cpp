// The game service's record read from a file of many scores in rising order (each one better
// than all before it) and of many achievements: the time per entry should stay flat as the
// count grows.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/desktop/GameServiceRecord.h"

namespace hexaflip {
namespace {

std::string RecordText(int scores, int achievements) {
    std::string text = R"({"Player":{"Name":"You"},"Achievements":{)";
    for (int i = 0; i < achievements; ++i)
        text += (i ? "," : "") + std::string(R"("HXFP)") + std::to_string(i) +
                R"(":{"Unlocked":true,"UnlockedAt":1,"Steps":0})";
    text += R"(},"Leaderboards":{"B":[)";
    for (int i = 0; i < scores; ++i)
        text += (i ? "," : "") + std::string(R"({"Score":)") + std::to_string(i) +
                R"(,"ReportedAt":1})";
    return text + "]}}";
}

void ReadRisingScores(benchmark::State& state) {
    const std::string text = RecordText(static_cast<int>(state.range(0)), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(GameServiceRecord::FromJson(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadRisingScores)->RangeMultiplier(4)->Range(1 << 10, 1 << 16);

void ReadAndWriteManyAchievements(benchmark::State& state) {
    const std::string text = RecordText(0, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GameServiceRecord::FromJson(text).ToJson());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadAndWriteManyAchievements)->RangeMultiplier(4)->Range(1 << 10, 1 << 16);

}  // namespace
}  // namespace hexaflip

// sounds export DIR: writes every effect and tune as DIR/NAME.wav, so they can be listened to.
#include <filesystem>
#include <ostream>
#include <system_error>

#include "audio/synth/Synthesizer.h"
#include "audio/synth/Wav.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {

namespace {

void ExportOne(const std::filesystem::path& folder, std::string_view name,
               const std::vector<int16_t>& samples, std::ostream& out) {
    const auto path = folder / (std::string(name) + ".wav");
    try {
        synth::WriteWav(path, samples, synth::SAMPLE_RATE, synth::CHANNELS);
    } catch (const std::exception& error) {
        throw ToolError(error.what());
    }
    const double seconds =
        static_cast<double>(samples.size()) / (synth::SAMPLE_RATE * synth::CHANNELS);
    out << path.string() << " " << seconds << " s\n";
}

void RunSounds(const std::vector<std::string>& args, std::istream&, std::ostream& out) {
    if (args.size() != 2 || args[0] != "export") {
        throw UsageError("usage: sounds export DIR");
    }
    const std::filesystem::path folder = args[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw ToolError(folder.string() + ": cannot create folder");
    }
    for (std::string_view name : synth::SOUND_NAMES) {
        ExportOne(folder, name, synth::MakeSound(name), out);
    }
    for (std::string_view name : synth::MUSIC_NAMES) {
        ExportOne(folder, name, synth::MakeMusic(name), out);
    }
}

static CommandRegistration registration{"sounds", "sounds export DIR", RunSounds};

}  // namespace

}  // namespace hexaflip::tool

// sounds export DIR: writes every effect and tune as DIR/NAME.wav, so they can be listened to.
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

#include "synth/Synthesizer.h"
#include "synth/Wav.h"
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

void ExportSounds(const std::filesystem::path& folder, std::ostream& out) {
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

const CommandRegistration registration{
    "sounds", "sounds export DIR: every sound effect and tune as a WAV file",
    [](CLI::App& command) {
        CLI::App* exportCommand = command.add_subcommand("export", "write DIR/NAME.wav files");
        auto folder = std::make_shared<std::string>();
        CLI::Option* dir = AddValue(*exportCommand, "DIR", *folder, "DIR", "the folder to fill");
        return [=](CommandStreams& streams) {
            if (!exportCommand->parsed() || dir->count() == 0) {
                throw UsageError("usage: sounds export DIR");
            }
            ExportSounds(*folder, streams.out);
        };
    }};

}  // namespace

}  // namespace hexaflip::tool

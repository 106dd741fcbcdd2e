// sounds export DIR: writes every effect and tune as DIR/NAME.wav, so they can be listened to.
// sounds loudness: the RMS and the peak of each, to keep the tunes and the effects matched.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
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
    // Any standard exception from the writer becomes a ToolError with the same message, so a
    // failed file is reported as a failure of the tool. Files written before it stay in the
    // folder.
    try {
        synth::WriteWav(path, samples, synth::SAMPLE_RATE, synth::CHANNELS);
    } catch (const std::exception& error) {
        throw ToolError(error.what());
    }
    // samples counts the values of all channels, so one second takes rate times channels of them:
    // at a rate of 1000 with 2 channels, 3000 values last 1.5 s.
    const double seconds =
        static_cast<double>(samples.size()) / (synth::SAMPLE_RATE * synth::CHANNELS);
    out << path.string() << " " << seconds << " s\n";
}

void ExportSounds(const std::filesystem::path& folder, std::ostream& out) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that is there already is no error. The second test makes sure that the path is a
    // folder before the first sound is made.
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

// In decibels of full scale; an effect over the length it sounds, a tune over its arrangement.
void PrintLoudness(std::string_view name, const std::vector<int16_t>& samples, std::ostream& out) {
    double sum = 0;
    int peak = 0;
    for (int16_t sample : samples) {
        // Summed as double, because the square of -32768 is 1073741824 and two of those already
        // overflow an int.
        sum += static_cast<double>(sample) * sample;
        // Widened before abs, as 32768 does not fit int16_t.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    // The divisor of at least 1 lets an empty sound give 0 and not a division by zero.
    const double rms = std::sqrt(sum / std::max<size_t>(samples.size(), 1)) / 32767.0;
    // The logarithm of 0 is minus infinity, so silence is held at 1e-9 and prints as -180.0. A
    // level of half scale gives about -6.0.
    const auto decibels = [](double level) { return 20 * std::log10(std::max(level, 1e-9)); };
    out << std::fixed << std::setprecision(1) << name << " rms " << decibels(rms) << " dBFS peak "
        << decibels(peak / 32767.0) << " dBFS\n";
}

const CommandRegistration registration{
    "sounds",
    "sounds export DIR: every sound effect and tune as a WAV file; sounds loudness: the RMS and "
    "peak of each",
    [](CLI::App& command) {
        CLI::App* exportCommand = command.add_subcommand("export", "write DIR/NAME.wav files");
        CLI::App* loudness = command.add_subcommand("loudness", "print each one's RMS and peak");
        // Shared with the returned function, because CLI11 fills the string only after this setup
        // has returned.
        auto folder = std::make_shared<std::string>();
        CLI::Option* dir = AddValue(*exportCommand, "DIR", *folder, "DIR", "the folder to fill");
        return [=](CommandStreams& streams) {
            if (loudness->parsed()) {
                for (std::string_view name : synth::SOUND_NAMES)
                    PrintLoudness(name, synth::MakeSound(name), streams.out);
                for (std::string_view name : synth::MUSIC_NAMES)
                    PrintLoudness(name, synth::MakeMusic(name), streams.out);
                return;
            }
            // Reached with no subcommand, or with export but no DIR.
            if (!exportCommand->parsed() || dir->count() == 0) {
                throw UsageError("usage: sounds export DIR | sounds loudness");
            }
            ExportSounds(*folder, streams.out);
        };
    }};

}  // namespace

}  // namespace hexaflip::tool

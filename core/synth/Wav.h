#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hexaflip::synth {

// A RIFF WAVE file of 16-bit PCM: the 44-byte header followed by the interleaved samples, all
// little-endian.
std::string EncodeWav(const std::vector<int16_t>& samples, int sampleRate, int channels);

// Writes EncodeWav to a file; throws std::runtime_error naming the path when that fails.
void WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples,
              int sampleRate, int channels);

}  // namespace hexaflip::synth

/*
 * Builds a complete WAV file in memory and optionally saves it. The header is written field by
 * field in the fixed RIFF order, with sizes worked out from the sample count beforehand, so
 * nothing is patched afterwards. Saving encodes first and opens the file second.
 */
#include "synth/Wav.h"

#include <fstream>
#include <stdexcept>

namespace hexaflip::synth {

namespace {

// Lowest byte first, whatever the machine's own order: 44100 (0xAC44) in 4 bytes is 44 AC 00 00.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::string EncodeWav(const std::vector<int16_t>& samples, int sampleRate, int channels) {
    // The channel test must precede the modulo, which would otherwise divide by zero. The modulo
    // refuses a last frame that lacks a channel.
    if (sampleRate <= 0 || channels <= 0 || samples.size() % static_cast<size_t>(channels) != 0) {
        throw std::invalid_argument("WAV: bad sample rate, channel count or sample count");
    }
    constexpr int BYTES_PER_SAMPLE = 2;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * BYTES_PER_SAMPLE);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 44 - 8 = 36, plus the data.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // size of the format chunk
    PutLittleEndian(out, 1, 2);   // integer PCM
    PutLittleEndian(out, static_cast<uint32_t>(channels), 2);
    PutLittleEndian(out, static_cast<uint32_t>(sampleRate), 4);
    // Bytes per second, then bytes per frame: 176400 and 4 for 44100 Hz stereo.
    PutLittleEndian(out, static_cast<uint32_t>(sampleRate * channels * BYTES_PER_SAMPLE), 4);
    PutLittleEndian(out, static_cast<uint32_t>(channels * BYTES_PER_SAMPLE), 2);
    PutLittleEndian(out, 8 * BYTES_PER_SAMPLE, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (int16_t sample : samples) {
        PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
    }
    return out;
}

void WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples,
              int sampleRate, int channels) {
    // Bad arguments throw here, before opening truncates a file already at the path.
    const std::string bytes = EncodeWav(samples, sampleRate, channels);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw std::runtime_error(path.string() + ": cannot open for writing");
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the check comes after it to catch a late write error
    // too.
    file.close();
    if (!file) {
        throw std::runtime_error(path.string() + ": cannot write");
    }
}

}  // namespace hexaflip::synth

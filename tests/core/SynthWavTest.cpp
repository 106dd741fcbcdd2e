/*
 * Checks the WAV encoder byte by byte, then the file writer against the encoder. Header fields and
 * samples are read back by a small little-endian reader, independent of the encoder. Once the
 * encoder's bytes are established, the writer only has to put the same bytes on disk. Bad
 * arguments and an unwritable path must each throw their own kind of exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "synth/Wav.h"

namespace hexaflip::synth {
namespace {

// Goes from the last byte to the first, because the highest one comes last: 44 AC 00 00 in hex
// gives 0xAC44, or 44100. A count above 4 would overflow the result.
uint32_t ReadLittleEndian(const std::string& bytes, size_t offset, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        // Plain char may be signed; without the cast a byte such as 0xFF would widen to all ones
        // and overwrite the bytes already gathered.
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    }
    return value;
}

TEST(SynthWav, HeaderDescribesSixteenBitPcm) {
    // Includes both extremes, and 256, whose two bytes differ, so swapped bytes would show.
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 256};
    const std::string wav = EncodeWav(samples, 44100, 2);
    ASSERT_EQ(wav.size(), 44u + 12u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own tag and size field: 56 - 8 = 48.
    EXPECT_EQ(ReadLittleEndian(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(ReadLittleEndian(wav, 16, 4), 16u);      // format chunk size
    EXPECT_EQ(ReadLittleEndian(wav, 20, 2), 1u);       // integer PCM
    EXPECT_EQ(ReadLittleEndian(wav, 22, 2), 2u);       // channels
    EXPECT_EQ(ReadLittleEndian(wav, 24, 4), 44100u);   // frames per second
    EXPECT_EQ(ReadLittleEndian(wav, 28, 4), 176400u);  // bytes per second
    EXPECT_EQ(ReadLittleEndian(wav, 32, 2), 4u);       // bytes per frame
    EXPECT_EQ(ReadLittleEndian(wav, 34, 2), 16u);      // bits per sample
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(ReadLittleEndian(wav, 40, 4), 12u);
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(static_cast<int16_t>(ReadLittleEndian(wav, 44 + 2 * i, 2)), samples[i]) << i;
    }
}

TEST(SynthWav, RefusesSamplesThatAreNotWholeFrames) {
    EXPECT_THROW(EncodeWav({1, 2, 3}, 44100, 2), std::invalid_argument);
    EXPECT_THROW(EncodeWav({1, 2}, 0, 2), std::invalid_argument);
    EXPECT_THROW(EncodeWav({1, 2}, 44100, 0), std::invalid_argument);
    EXPECT_EQ(EncodeWav({}, 22050, 1).size(), 44u);  // silence of no length is still a file
}

TEST(SynthWav, WritesTheFileAndReportsAPathItCannotWrite) {
    const auto folder = std::filesystem::path(HEXAFLIP_BINARY_DIR) / "synth-wav-test";
    std::filesystem::create_directories(folder);
    const std::vector<int16_t> samples = {5, -5, 7, -7};
    WriteWav(folder / "out.wav", samples, 44100, 2);
    std::ifstream file(folder / "out.wav", std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(), EncodeWav(samples, 44100, 2));
    // The folder "missing" is never created, so the file cannot be opened.
    EXPECT_THROW(WriteWav(folder / "missing" / "out.wav", samples, 44100, 2), std::runtime_error);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace hexaflip::synth

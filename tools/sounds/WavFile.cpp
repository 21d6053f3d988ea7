/*
 * Converts between the float samples of a SampleBuffer and 16-bit mono PCM WAV bytes. Read loads
 * the whole file into a string, checks the RIFF and WAVE tags, then walks the chunks until a data
 * chunk follows an accepted format chunk. Write goes the other way: a fixed 44-byte header, then
 * the samples. Both go through the little-endian helpers for their numbers.
 */
#include "tools/sounds/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

namespace {

// WAV is little-endian whatever the host.
void PutLE(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

void PutTag(std::ofstream& out, std::string_view tag) {
    out.write(tag.data(), static_cast<std::streamsize>(tag.size()));
}

// Callers must keep at + count within bytes. The last byte is taken first and so ends up highest:
// 44 ac gives 0xac44. Without the uint8 cast, a byte of 0x80 or more could be sign-extended over
// the bytes above it.
std::uint32_t GetLE(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

SampleBuffer WavFile::Read(const std::filesystem::path& file) {
    const std::string bytes = ReadAll(file);
    const auto fail = [&](const std::string& why) { return std::runtime_error(file.string() + ": " + why); };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        throw fail("not a WAV file");
    }
    bool formatSeen = false;
    // The condition guarantees a whole chunk header, and it also keeps the subtraction in the size
    // limit below from wrapping around.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag = bytes.substr(at, 4);
        // A writer that streams may leave the size unset; the chunk then runs to the end.
        const std::size_t size = std::min<std::size_t>(GetLE(bytes, at + 4, 4), bytes.size() - at - 8);
        const std::size_t body = at + 8;
        if (tag == "fmt " && size >= 16) {
            if (GetLE(bytes, body, 2) != 1 || GetLE(bytes, body + 2, 2) != 1 ||
                GetLE(bytes, body + 4, 4) != SampleBuffer::sampleRate || GetLE(bytes, body + 14, 2) != 16) {
                throw fail("expected 16-bit mono PCM at " + std::to_string(SampleBuffer::sampleRate) + " Hz");
            }
            formatSeen = true;
        } else if (tag == "data" && formatSeen) {
            // An odd last byte is dropped: a size of 5 gives 2 samples.
            std::vector<float> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                samples[i] =
                    static_cast<float>(static_cast<std::int16_t>(GetLE(bytes, body + 2 * i, 2))) / 32768.0f;
            }
            return SampleBuffer::FromSamples(std::move(samples));
        }
        at = body + size + (size % 2); // chunks are padded to even sizes
    }
    throw fail("no sound data");
}

void WavFile::Write(const std::filesystem::path& file, const SampleBuffer& sound) {
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(sound.Samples().size() * bytesPerSample);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 4 for WAVE, 24 for the format chunk and
    // 8 for the data header make 36.
    PutLE(out, 36 + dataBytes, 4);
    PutTag(out, "WAVEfmt ");
    PutLE(out, 16, 4); // size of the format chunk
    PutLE(out, 1, 2);  // PCM
    PutLE(out, 1, 2);  // mono
    PutLE(out, SampleBuffer::sampleRate, 4);
    PutLE(out, SampleBuffer::sampleRate * bytesPerSample, 4);
    PutLE(out, bytesPerSample, 2);
    PutLE(out, 8 * bytesPerSample, 2);
    PutTag(out, "data");
    PutLE(out, dataBytes, 4);
    for (const float s : sound.Samples()) {
        // Clamping comes first so that the result fits 16 bits: 1.2 becomes 32767 and -1 becomes
        // -32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutLE(out, static_cast<std::uint16_t>(value), 2);
    }
    // The stream's error state is sticky, so a failed open still shows here after the writes in
    // between.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace tools

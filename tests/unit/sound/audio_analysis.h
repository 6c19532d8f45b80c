// Test helpers that read sounds back and measure them: levels, audible spans, frequencies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tumbix::test {

std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes);

// Signed levels: 8-bit unsigned samples minus 128, or raw signed 16-bit samples.
std::vector<int> LevelsOfUnsigned8(std::span<const uint8_t> samples);
std::vector<int> LevelsOfSigned16(std::span<const uint8_t> bytes);  // native byte order

// First and last index whose magnitude reaches threshold, searching from `from`.
struct Span {
    bool found = false;
    size_t first = 0;
    size_t last = 0;
    size_t Length() const { return found ? last - first + 1 : 0; }
};
Span AudibleSpan(std::span<const int> levels, int threshold, size_t from = 0);

int PeakMagnitude(std::span<const int> levels, size_t from, size_t to);

// Frequency from the zero crossings in [from, to), ignoring wiggles smaller than hysteresis.
double CrossingFrequency(std::span<const int> levels, size_t from, size_t to, int rate,
                         int hysteresis);

// The sample data and fields of a RIFF WAVE file with a 16-byte "fmt " chunk.
struct WaveFields {
    bool valid = false;
    uint32_t riffSize = 0, fmtSize = 0, rate = 0, byteRate = 0, dataSize = 0;
    uint16_t formatTag = 0, channels = 0, blockAlign = 0, bits = 0;
    std::vector<uint8_t> data;
};
WaveFields ParseWave(std::span<const uint8_t> file);

// A 16-bit mono WAV file image, for tests that need a user sound of their own.
std::vector<uint8_t> MakeWave16(uint32_t rate, const std::vector<int16_t>& samples);

}  // namespace tumbix::test

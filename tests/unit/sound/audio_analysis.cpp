// Reading sounds back and measuring them, for the sound tests.
#include "tests/unit/sound/audio_analysis.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tumbix::test {
namespace {

// Reads four bytes little-endian at offset at. The top byte is widened to uint32_t before the
// shift by 24, so a byte of 0x80 or more does not land in an int's sign bit. For example, bytes 44
// AC 00 00 give 44100.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Compares exactly four bytes with no terminator; the caller checks the span is long enough.
bool Tag(std::span<const uint8_t> b, size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

// Appends the low bytes of value, least significant first; for example, 16 with bytes 2 appends
// 0x10, 0x00.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Unsigned 8-bit samples centre on 128, so subtracting gives -128..127 with silence at 0.
std::vector<int> LevelsOfUnsigned8(std::span<const uint8_t> samples) {
    std::vector<int> levels;
    for (const uint8_t s : samples) {
        levels.push_back(static_cast<int>(s) - 128);
    }
    return levels;
}

// Takes two bytes per sample in the machine's byte order. An odd trailing byte is dropped by the
// division.
std::vector<int> LevelsOfSigned16(std::span<const uint8_t> bytes) {
    std::vector<int> levels(bytes.size() / 2);
    for (size_t i = 0; i < levels.size(); ++i) {
        int16_t s = 0;
        std::memcpy(&s, bytes.data() + 2 * i, 2);
        levels[i] = s;
    }
    return levels;
}

// Finds the first and last index at or after from whose magnitude reaches threshold; found stays
// false if none does. For example, {0,5,-9,2} with threshold 5 gives first 1 and last 2.
Span AudibleSpan(std::span<const int> levels, int threshold, size_t from) {
    Span span;
    for (size_t i = from; i < levels.size(); ++i) {
        if (std::abs(levels[i]) >= threshold) {
            span.first = span.found ? span.first : i;
            span.last = i;
            span.found = true;
        }
    }
    return span;
}

// The range is clipped to the span's size, and an empty range gives 0.
int PeakMagnitude(std::span<const int> levels, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, levels.size()); ++i) {
        peak = std::max(peak, std::abs(levels[i]));
    }
    return peak;
}

// Two side changes make one cycle, divided by the range's length in seconds. For example, 100
// crossings over 4410 samples at 44100 Hz give 50 / 0.1 = 500 Hz.
double CrossingFrequency(std::span<const int> levels, size_t from, size_t to, int rate,
                         int hysteresis) {
    int side = 0;
    int crossings = 0;
    for (size_t i = from; i < std::min(to, levels.size()); ++i) {
        // A level inside ±hysteresis keeps the previous side, so noise near zero adds no
        // crossings. Side starts at 0, so settling on the first side is not counted.
        const int now = levels[i] > hysteresis ? 1 : levels[i] < -hysteresis ? -1 : side;
        crossings += (side != 0 && now != side) ? 1 : 0;
        side = now;
    }
    const double seconds = static_cast<double>(std::min(to, levels.size()) - from) / rate;
    return crossings / 2.0 / seconds;
}

// Only the canonical layout is accepted: a 16-byte fmt chunk with data starting at offset 36.
// Otherwise valid stays false.
WaveFields ParseWave(std::span<const uint8_t> b) {
    WaveFields w;
    if (b.size() < 44 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE") || !Tag(b, 12, "fmt ") ||
        !Tag(b, 36, "data")) {
        return w;
    }
    w.riffSize = U32(b, 4);
    w.fmtSize = U32(b, 16);
    w.formatTag = U16(b, 20);
    w.channels = U16(b, 22);
    w.rate = U32(b, 24);
    w.byteRate = U32(b, 28);
    w.blockAlign = U16(b, 32);
    w.bits = U16(b, 34);
    w.dataSize = U32(b, 40);
    // The size_t cast keeps 44 plus a large declared size from wrapping in 32 bits.
    if (44 + static_cast<size_t>(w.dataSize) > b.size()) {
        return w;
    }
    w.data.assign(b.begin() + 44, b.begin() + 44 + w.dataSize);
    w.valid = true;
    return w;
}

// Builds a mono 16-bit PCM file. The RIFF size is 36 plus the data size, and byteRate and
// blockAlign follow from one two-byte channel. For example, 100 samples give a data size of 200
// and a RIFF size of 236.
std::vector<uint8_t> MakeWave16(uint32_t rate, const std::vector<int16_t>& samples) {
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    Put(out, 36 + dataSize, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, rate, 4);
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put(out, dataSize, 4);
    for (const int16_t s : samples) {
        Put(out, static_cast<uint16_t>(s), 2);
    }
    return out;
}

}  // namespace tumbix::test

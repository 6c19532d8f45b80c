// Writes the RIFF WAVE layout byte by byte, little-endian, independent of the host.
#include "resources/sounds/wave_file.h"

#include <string_view>

namespace tumbix {
namespace {

// Byte by byte rather than a range insert: g++ 12 at -O3 mistakes the range insert into a
// freshly grown vector for an overflow (-Wstringop-overflow).
void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
    for (const char c : tag) {
        out.push_back(static_cast<uint8_t>(c));
    }
}

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xff));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

}  // namespace

std::vector<uint8_t> MakeWave8Mono(uint32_t rate, const std::vector<uint8_t>& samples) {
    const auto dataSize = static_cast<uint32_t>(samples.size());
    const uint32_t pad = dataSize % 2;
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    PutU32(out, 4 + (8 + 16) + (8 + dataSize + pad));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);     // PCM
    PutU16(out, 1);     // one channel
    PutU32(out, rate);  // samples per second
    PutU32(out, rate);  // bytes per second: one byte per sample
    PutU16(out, 1);     // block align
    PutU16(out, 8);     // bits per sample
    PutTag(out, "data");
    PutU32(out, dataSize);
    out.insert(out.end(), samples.begin(), samples.end());
    if (pad != 0) {
        out.push_back(0);
    }
    return out;
}

}  // namespace tumbix

// Reads the playing time of WAV images from their headers, for the player without output.
#include "sound/silent_sound_player.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/sounds/builtin_sounds.h"

namespace tumbix {
namespace {

// The player refuses more decoded sample data than this (as the SDL player does).
constexpr uint64_t kMaxDecodedBytes = 16u << 20;
// A file this large is not read at all: its data could only be refused.
constexpr std::streamsize kMaxFileBytes = 32 << 20;

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatALaw = 6;
constexpr uint16_t kFormatMuLaw = 7;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint32_t Le32(std::span<const uint8_t> b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t Le16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

bool IsId(std::span<const uint8_t> b, size_t at, const char (&id)[5]) {
    return b[at] == id[0] && b[at + 1] == id[1] && b[at + 2] == id[2] && b[at + 3] == id[3];
}

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

// Whether the decoder takes the format: sample sizes it knows, and a block alignment it can
// step through (companded formats without padding).
bool Decodable(const Format& f) {
    if (f.channels == 0 || f.channels > 255 || f.rate == 0 || f.rate > INT32_MAX ||
        f.blockAlign == 0) {
        return false;
    }
    switch (f.tag) {
        case kFormatPcm:
        case kFormatFloat: {
            const bool bits = f.tag == kFormatFloat
                                  ? f.bits == 32
                                  : f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
            return bits && (f.channels * f.bits) % (f.blockAlign * 8) == 0;
        }
        case kFormatALaw:
        case kFormatMuLaw:
            return f.bits == 8 && f.blockAlign == f.channels;
        default:
            return false;
    }
}

// Bytes of one decoded sample: 24-bit samples widen to 32, companded ones to 16.
unsigned DecodedBytes(const Format& f) {
    return f.tag == kFormatALaw || f.tag == kFormatMuLaw ? 2 : f.bits == 24 ? 4 : f.bits / 8;
}

std::chrono::milliseconds Rounded(std::chrono::microseconds t) {
    return std::chrono::ceil<std::chrono::milliseconds>(t);
}

std::chrono::milliseconds DefaultLength() {
    static const std::chrono::milliseconds length = Rounded(
        WavPlayingTime(BuiltinSound(kWarningBeepSound)).value_or(std::chrono::microseconds{}));
    return length;
}

}  // namespace

std::optional<std::chrono::microseconds> WavPlayingTime(std::span<const uint8_t> wav) {
    if (wav.size() < 12 || !IsId(wav, 0, "RIFF") || !IsId(wav, 8, "WAVE")) {
        return std::nullopt;
    }
    std::optional<Format> format;
    for (size_t at = 12; at + 8 <= wav.size();) {
        const uint32_t size = Le32(wav, at + 4);
        const size_t body = at + 8;
        const size_t available = std::min<size_t>(size, wav.size() - body);
        if (IsId(wav, at, "fmt ") && available >= 16) {
            Format f{Le16(wav, body), Le16(wav, body + 2), Le32(wav, body + 4),
                     Le16(wav, body + 12), Le16(wav, body + 14)};
            if (f.tag == kFormatExtensible) {
                // The real format is the first two bytes of the sub-format's GUID.
                f.tag = available >= 26 ? Le16(wav, body + 24) : 0;
            }
            format = f;
        } else if (IsId(wav, at, "data")) {
            if (!format) {
                return std::nullopt;
            }
            const Format& f = *format;
            if (!Decodable(f)) {
                return std::nullopt;
            }
            // Whole blocks are decoded; a frame is one sample of every channel.
            const uint64_t blockBytes = available / f.blockAlign * f.blockAlign;
            const uint64_t frames = blockBytes * 8 / (f.channels * f.bits);
            if (frames * f.channels * DecodedBytes(f) > kMaxDecodedBytes) {
                return std::nullopt;
            }
            return std::chrono::microseconds(static_cast<int64_t>(frames * 1000000 / f.rate));
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

std::chrono::milliseconds SilentSoundPlayer::PlayMemory(std::span<const uint8_t> wav) {
    const auto time = WavPlayingTime(wav);
    return time ? Rounded(*time) : DefaultLength();
}

std::chrono::milliseconds SilentSoundPlayer::PlayFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes;
    if (in) {
        in.seekg(0, std::ios::end);
        const std::streamsize size = in.tellg();
        in.seekg(0);
        if (size > 0 && size <= kMaxFileBytes) {
            bytes.resize(static_cast<size_t>(size));
            in.read(reinterpret_cast<char*>(bytes.data()), size);
            bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        }
    }
    return PlayMemory(bytes);
}

}  // namespace tumbix

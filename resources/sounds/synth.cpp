// Integer-only tone synthesis: a rational sine approximation and fixed-point envelopes.
#include "resources/sounds/synth.h"

#include <algorithm>

namespace tumbix {

int32_t IntegerSine(uint32_t phase) {
    // Bhaskara's approximation over half a turn (error below 0.2 %), mirrored for the other half.
    constexpr int64_t kHalf = 32768;
    // p is the position within the half turn, 0 to 32767, where kHalf stands for half a turn. The
    // top bit only picks the sign below. Example: phase 0x40000000 gives p = 16384 and q = 2^28.
    // The denominator is then 2^32, so the value is 32767.
    const int64_t p = static_cast<int64_t>(phase & 0x7fffffffu) >> 16;
    const int64_t q = p * (kHalf - p);
    const auto value = static_cast<int32_t>((16 * q * 32767) / (5 * kHalf * kHalf - 4 * q));
    return phase >= 0x80000000u ? -value : value;
}

std::vector<int64_t> EnvelopeGains(const Envelope& e, int32_t length) {
    std::vector<int64_t> gains(static_cast<size_t>(std::max(length, 0)));
    int64_t level = e.tail;
    for (int32_t i = 0; i < length; ++i) {
        int64_t gain = 0;
        if (i < e.attack) {
            // An attack or release of 0 never divides, because its branch condition cannot hold.
            gain = e.peak * i / e.attack;
        } else if (i < e.attack + e.hold) {
            gain = e.peak;
        } else if (i < e.attack + e.hold + e.release) {
            const int64_t into = i - e.attack - e.hold;
            gain = e.peak + (e.tail - e.peak) * into / e.release;
        } else {
            gain = level;
            // The first decay sample is exactly tail, and each later one keeps decay/65536 of the
            // one before. Example: tail 65536 and decay 65150 give 65536, then 65150.
            level = level * e.decay / kUnityGain;
        }
        const int32_t left = length - i;
        // left runs from fade down to 1, so the tone's last sample gets weight 0. A fade of 0
        // never enters this branch.
        if (left <= e.fade) {
            gain = gain * (left - 1) / e.fade;
        }
        gains[static_cast<size_t>(i)] = gain;
    }
    return gains;
}

void AddTone(std::vector<int32_t>& levels, const Tone& tone, uint32_t rate) {
    // The phase step per sample is frequency * 2^32 / rate. Example: 11025 Hz at rate 22050 gives
    // 2^31, half a turn per sample.
    const auto step = static_cast<uint32_t>((static_cast<uint64_t>(tone.frequency) << 32) / rate);
    const std::vector<int64_t> gains = EnvelopeGains(tone.envelope, tone.length);
    uint32_t phase = 0;
    for (int32_t i = 0; i < tone.length; ++i) {
        const auto at = static_cast<size_t>(tone.start + i);
        // Samples that would fall past the end of levels are dropped.
        if (at >= levels.size()) {
            break;
        }
        // The product is taken in 64 bits. Gains above unity, as in Blast, push levels past 32767,
        // and ToUnsigned8 clips them later.
        levels[at] += static_cast<int32_t>(IntegerSine(phase) * gains[i] / kUnityGain);
        phase += step;
    }
}

void FadeOutEnd(std::vector<int32_t>& levels, int32_t count) {
    const auto n = static_cast<int64_t>(levels.size());
    // A count of 0 leaves the loop empty, so it never divides.
    const int64_t from = std::max<int64_t>(n - count, 0);
    for (int64_t i = from; i < n; ++i) {
        // The last sample gets weight 0: the sound ends exactly on silence.
        levels[i] = static_cast<int32_t>(levels[i] * (n - 1 - i) / count);
    }
}

std::vector<uint8_t> ToUnsigned8(const std::vector<int32_t>& levels) {
    std::vector<uint8_t> samples;
    samples.reserve(levels.size());
    for (const int32_t level : levels) {
        const int32_t clipped = std::clamp(level, -32767, 32767);
        // Round half away from zero so equal magnitudes map symmetrically around 128.
        const int32_t scaled = (clipped * 127 + (clipped >= 0 ? 16383 : -16383)) / 32767;
        samples.push_back(static_cast<uint8_t>(128 + scaled));
    }
    return samples;
}

}  // namespace tumbix

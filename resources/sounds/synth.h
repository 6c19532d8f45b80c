// Integer-only tone synthesis for the built-in sounds, so every build makes the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace tumbix {

// Gains are fixed point with 65536 as full scale; a gain above that drives the tone into clipping.
inline constexpr int32_t kUnityGain = 65536;

// Loudness over time: a linear attack to the peak, a hold, a linear release to the tail level,
// then an exponential decay in which each sample keeps decay/65536 of the previous level.
struct Envelope {
    int32_t attack = 0;   // samples from silence to the peak
    int32_t hold = 0;     // samples held at the peak
    int32_t release = 0;  // samples from the peak down to the tail level
    int64_t peak = kUnityGain;
    int64_t tail = kUnityGain;  // level at which the decay starts
    int64_t decay = kUnityGain;
    int32_t fade = 0;  // the tone's last samples, ramped down to silence
};

// One sine tone placed into a sound.
struct Tone {
    uint32_t frequency = 0;  // Hz
    int32_t start = 0;       // first sample
    int32_t length = 0;      // samples
    Envelope envelope;
};

// Sine of a phase where 2^32 is a full turn, in the range -32767..32767.
int32_t IntegerSine(uint32_t phase);

// The envelope's gain at sample i counted from the tone's start.
std::vector<int64_t> EnvelopeGains(const Envelope& envelope, int32_t length);

// Adds a tone to levels (full scale +-32767 per sample, unclipped) at the given sample rate.
void AddTone(std::vector<int32_t>& levels, const Tone& tone, uint32_t rate);

// Ramps the last count samples linearly down to silence so the sound ends without a click.
void FadeOutEnd(std::vector<int32_t>& levels, int32_t count);

// Unsigned 8-bit samples (silence 128), clipping levels beyond full scale.
std::vector<uint8_t> ToUnsigned8(const std::vector<int32_t>& levels);

}  // namespace tumbix

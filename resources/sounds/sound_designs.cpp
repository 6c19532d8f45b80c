// The sample data of the built-in sounds. Lengths and rates are fixed by the file formats the
// game ships; the shapes only have to read clearly as erase, blast, landing and two beeps.
#include "resources/sounds/sound_designs.h"

#include "resources/sounds/synth.h"

namespace tumbix {
namespace {

// Gains as fixed-point fractions of full scale.
constexpr int64_t Gain(int64_t percent) {
    return kUnityGain * percent / 100;
}

std::vector<uint8_t> Render(int32_t length, uint32_t rate, const std::vector<Tone>& tones,
                            int32_t fadeOut = 24) {
    std::vector<int32_t> levels(static_cast<size_t>(length), 0);
    for (const Tone& tone : tones) {
        AddTone(levels, tone, rate);
    }
    FadeOutEnd(levels, fadeOut);
    return ToUnsigned8(levels);
}

// Erase: a loud 850 Hz burst of about 20 ms, then a faint tail to the end (982 samples).
SoundDesign Erase() {
    constexpr uint32_t kRate = 22050;
    Envelope e{.attack = 22,
               .hold = 397,
               .release = 44,
               .peak = Gain(88),
               .tail = Gain(9),
               .decay = 65150};
    return {"Tum1", kRate, Render(982, kRate, {{850, 0, 982, e}})};
}

// Blast: a 380 Hz thump driven twice past full scale, so its first ~25 ms are clipped, then a
// long fading tail (893 samples).
SoundDesign Blast() {
    constexpr uint32_t kRate = 11025;
    Envelope e{.attack = 22,
               .hold = 150,
               .release = 0,
               .peak = Gain(200),
               .tail = Gain(200),
               .decay = 65190};
    return {"Tum2", kRate, Render(893, kRate, {{380, 0, 893, e}})};
}

// Landing: a quiet 2.6 kHz tick rising to its peak at 25 ms, then dying away (822 samples).
SoundDesign Landing() {
    constexpr uint32_t kRate = 11025;
    Envelope e{
        .attack = 276, .hold = 0, .release = 0, .peak = Gain(25), .tail = Gain(25), .decay = 65070};
    return {"Tum3", kRate, Render(822, kRate, {{2600, 0, 822, e}})};
}

// A note of a beep: a soft 4 ms attack and a bell-like decay that rings on under the next note.
Tone Note(uint32_t frequency, int32_t start, int32_t length, int64_t peak) {
    return {frequency, start, length,
            Envelope{
                .attack = 88, .hold = 0, .release = 0, .peak = peak, .tail = peak, .decay = 65480}};
}

// The beeps still ring at their end; a 20 ms fade keeps the stop soft.
constexpr int32_t kBeepFadeOut = 441;

// Warning: a falling pair of notes, 880 Hz then 660 Hz, 200 ms in all.
SoundDesign WarningBeep() {
    constexpr uint32_t kRate = 22050;
    return {
        "BeepWarning", kRate,
        Render(4410, kRate, {Note(880, 0, 1985 + 441, Gain(50)), Note(660, 1985, 2425, Gain(50))},
               kBeepFadeOut)};
}

// Information: a rising pair, 784 Hz then 1175 Hz, softer, 200 ms in all.
SoundDesign InformationBeep() {
    constexpr uint32_t kRate = 22050;
    return {
        "BeepInformation", kRate,
        Render(4410, kRate, {Note(784, 0, 1544 + 441, Gain(40)), Note(1175, 1544, 2866, Gain(40))},
               kBeepFadeOut)};
}

}  // namespace

std::vector<SoundDesign> AllSoundDesigns() {
    return {Erase(), Blast(), Landing(), WarningBeep(), InformationBeep()};
}

}  // namespace tumbix

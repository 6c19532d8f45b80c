// The generated built-in sounds: exact file layout, embedded copies, and how each one sounds.
#include <gtest/gtest.h>

#include <string>

#include "resources/sounds/builtin_sounds.h"
#include "tests/unit/sound/audio_analysis.h"

namespace tumbix {
namespace {

using test::ParseWave;

// Builds the path of the generated WAV file for a built-in sound inside the sounds folder the
// build supplies, so the embedded copies can be compared with it.
std::vector<uint8_t> GeneratedFile(std::string_view name) {
    return test::ReadFileBytes(std::string(TUMBIX_SOUNDS_DIR) + "/" + std::string(name) + ".wav");
}

// Parses the embedded WAV image and subtracts 128 from each unsigned 8-bit sample, so silence
// reads 0 and full scale reads about ±127.
std::vector<int> Levels(std::string_view name) {
    return test::LevelsOfUnsigned8(ParseWave(BuiltinSound(name)).data);
}

// Multiplies before dividing so the result truncates only once, e.g. 20 ms at 22050 Hz gives 441
// samples and 2 ms at 11025 Hz gives 22.
size_t Ms(int ms, int rate) {
    return static_cast<size_t>(ms) * rate / 1000;
}

// pad is the RIFF pad byte after an odd-length data chunk, so it is 1 exactly when dataSize is
// odd.
struct Layout {
    const char* name;
    uint32_t rate;
    uint32_t dataSize;
    uint32_t pad;
};

// Tum2's 893 data bytes are odd and need the pad byte; 982 and 822 are even and need none.
constexpr Layout kEffects[] = {
    {"Tum1", 22050, 982, 0},
    {"Tum2", 11025, 893, 1},
    {"Tum3", 11025, 822, 0},
};

TEST(BuiltinSounds, EffectFilesHaveTheExactLayout) {
    for (const Layout& e : kEffects) {
        SCOPED_TRACE(e.name);
        const std::vector<uint8_t> file = GeneratedFile(e.name);
        // 44 header bytes are the RIFF, 16-byte fmt and data chunk headers, e.g. Tum2 gives 44 +
        // 893 + 1 = 938.
        ASSERT_EQ(file.size(), 44u + e.dataSize + e.pad) << "nothing may follow the data chunk";
        const test::WaveFields w = ParseWave(file);
        ASSERT_TRUE(w.valid);
        // The RIFF size excludes only its own 8-byte chunk header, hence 44 - 8 = 36.
        EXPECT_EQ(w.riffSize, 36u + e.dataSize + e.pad);  // counts the pad byte
        EXPECT_EQ(w.fmtSize, 16u);
        EXPECT_EQ(w.formatTag, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.rate, e.rate);
        // For 8-bit mono one sample is one byte, so byteRate equals rate and blockAlign is 1.
        EXPECT_EQ(w.byteRate, e.rate);
        EXPECT_EQ(w.blockAlign, 1);
        EXPECT_EQ(w.bits, 8);
        EXPECT_EQ(w.dataSize, e.dataSize);
        if (e.pad != 0) {
            EXPECT_EQ(file.back(), 0) << "pad byte";
        }
    }
}

TEST(BuiltinSounds, EmbeddedCopiesEqualTheFiles) {
    for (const auto name : {"Tum1", "Tum2", "Tum3", "BeepWarning", "BeepInformation"}) {
        SCOPED_TRACE(name);
        const std::span<const uint8_t> embedded = BuiltinSound(name);
        const std::vector<uint8_t> file = GeneratedFile(name);
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(std::vector<uint8_t>(embedded.begin(), embedded.end()), file);
    }
    // Lookup is case-sensitive, and an unknown name yields an empty span rather than a failure.
    EXPECT_TRUE(BuiltinSound("tum1").empty()) << "names are exact";
    EXPECT_TRUE(BuiltinSound("Tum4").empty());
}

TEST(BuiltinSounds, EverySoundStartsAndEndsOnSilence) {
    for (const BuiltinSoundEntry& entry : BuiltinSoundTable()) {
        SCOPED_TRACE(std::string(entry.name));
        const std::vector<int> levels = Levels(entry.name);
        ASSERT_FALSE(levels.empty());
        // A level of 0 is the unsigned byte 128, so the sound neither begins nor ends with a jump.
        EXPECT_EQ(levels.front(), 0);
        EXPECT_EQ(levels.back(), 0);
    }
}

TEST(BuiltinSounds, EraseIsALoudBurstWithAFaintTail) {
    const std::vector<int> v = Levels("Tum1");
    const int rate = 22050;
    EXPECT_GE(test::PeakMagnitude(v, 0, Ms(20, rate)), 100);
    EXPECT_NEAR(test::CrossingFrequency(v, Ms(2, rate), Ms(18, rate), rate, 4), 850, 40);
    // With threshold 60, a 20 ms burst at 22050 Hz spans about 441 samples; the tolerance allows
    // ±3 ms.
    const test::Span loud = test::AudibleSpan(v, 60);
    EXPECT_NEAR(static_cast<double>(loud.Length()) / rate * 1000, 20, 3) << "burst length, ms";
    const int tail = test::PeakMagnitude(v, Ms(25, rate), v.size());
    EXPECT_GT(tail, 0);
    EXPECT_LE(tail, 15);
}

TEST(BuiltinSounds, BlastIsALowClippedThumpWithALongerFadingTail) {
    const std::vector<int> v = Levels("Tum2");
    const int rate = 11025;
    EXPECT_NEAR(test::CrossingFrequency(v, Ms(2, rate), Ms(40, rate), rate, 4), 380, 25);
    int clipped = 0;
    // The first 30 ms at 11025 Hz are 330 samples; at least 40 of them must sit at ±127.
    for (size_t i = 0; i < Ms(30, rate); ++i) {
        clipped += (v[i] == 127 || v[i] == -127) ? 1 : 0;
    }
    EXPECT_GE(clipped, 40) << "flat tops at full scale";
    const int middle = test::PeakMagnitude(v, Ms(40, rate), Ms(60, rate));
    const int late = test::PeakMagnitude(v, Ms(60, rate), Ms(78, rate));
    EXPECT_GT(late, 0);
    // The chain late < middle < 127 proves the tail fades and is no longer clipped after 40 ms.
    EXPECT_LT(late, middle);
    EXPECT_LT(middle, 127);
}

TEST(BuiltinSounds, LandingIsAQuietHighTickPeakingAfterAbout25Ms) {
    const std::vector<int> v = Levels("Tum3");
    const int rate = 11025;
    EXPECT_LE(test::PeakMagnitude(v, 0, v.size()), 40);
    EXPECT_NEAR(test::CrossingFrequency(v, Ms(10, rate), Ms(40, rate), rate, 2), 2600, 150);
    // The loudest millisecond.
    int bestMs = 0;
    int best = 0;
    // 74 ms covers the whole sound, since 822 samples at 11025 Hz last about 74.6 ms.
    for (int ms = 0; ms < 74; ++ms) {
        const int peak = test::PeakMagnitude(v, Ms(ms, rate), Ms(ms + 1, rate));
        // Only a strictly louder millisecond moves bestMs, so ties keep the earliest one.
        bestMs = peak > best ? ms : bestMs;
        best = std::max(best, peak);
    }
    EXPECT_GE(bestMs, 20);
    EXPECT_LE(bestMs, 30);
}

TEST(BuiltinSounds, BeepsAreShortAndDistinct) {
    struct Beep {
        std::string_view name;
        double first, second;  // Hz of the two notes
    };
    const int rate = 22050;
    for (const Beep& b :
         {Beep{kWarningBeepSound, 880, 660}, Beep{kInformationBeepSound, 784, 1175}}) {
        SCOPED_TRACE(std::string(b.name));
        const test::WaveFields w = ParseWave(BuiltinSound(b.name));
        ASSERT_TRUE(w.valid);
        EXPECT_EQ(w.rate, 22050u);
        const std::vector<int> v = test::LevelsOfUnsigned8(w.data);
        // 300 ms at 22050 Hz is 6615 samples; the two notes are measured at 5–60 ms and 120–170
        // ms.
        EXPECT_LE(v.size(), Ms(300, rate));
        EXPECT_NEAR(test::CrossingFrequency(v, Ms(5, rate), Ms(60, rate), rate, 4), b.first, 30);
        EXPECT_NEAR(test::CrossingFrequency(v, Ms(120, rate), Ms(170, rate), rate, 4), b.second,
                    30);
    }
}

}  // namespace
}  // namespace tumbix

// The SDL player end to end: what reaches the device through SDL's disk audio driver.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "resources/sounds/builtin_sounds.h"
#include "sound/sdl_sound_player.h"
#include "sound/sound_effects.h"
#include "tests/unit/sound/audio_analysis.h"
#include "tests/unit/sound/disk_device.h"

namespace tumbix {
namespace {

using test::DeviceMs;
using test::DeviceSamples;

// One 8-bit step of the built-in sounds, as it arrives in the 16-bit device format.
constexpr int kOneStep = 256;

// Lets a sound that was started play to its end before the device is closed and read.
void PlayOut(std::chrono::milliseconds length) {
    std::this_thread::sleep_for(length + std::chrono::milliseconds(150));
}

// Output, onset and frequency of the loudest part, for one sound that ends in silence.
struct Heard {
    test::Span span;
    int peak = 0;
    double hz = 0;
};

Heard Measure(const std::vector<int>& out, double fromMs, double toMs, int hysteresis) {
    Heard h;
    h.span = test::AudibleSpan(out, kOneStep);
    if (h.span.found) {
        h.peak = test::PeakMagnitude(out, h.span.first, h.span.last + 1);
        h.hz = test::CrossingFrequency(out, h.span.first + DeviceSamples(fromMs),
                                       h.span.first + DeviceSamples(toMs), kPlayerRate, hysteresis);
    }
    return h;
}

struct EffectCase {
    SoundEffect effect;
    double lengthMs;  // of the WAV data
    int minPeak, maxPeak;
    double hz;
    double fromMs, toMs;  // where the pitch is measured, after the onset
};

class BuiltInEffect : public test::DiskDeviceTest,
                      public ::testing::WithParamInterface<EffectCase> {};

TEST_P(BuiltInEffect, ReachesTheDeviceWithItsLengthLevelAndPitch) {
    const EffectCase& c = GetParam();
    SoundEffects effects(*player_);
    const std::chrono::milliseconds length = effects.Play(SettingsRecord{}, c.effect);
    EXPECT_EQ(length.count(), static_cast<int64_t>(std::ceil(c.lengthMs)));
    PlayOut(length);

    const Heard h = Measure(CloseAndRead(), c.fromMs, c.toMs, 1000);
    ASSERT_TRUE(h.span.found) << "nothing audible reached the device";
    EXPECT_NEAR(DeviceMs(h.span.Length()), c.lengthMs, c.lengthMs * 0.1);
    EXPECT_GE(h.peak, c.minPeak);
    EXPECT_LE(h.peak, c.maxPeak);
    EXPECT_NEAR(h.hz, c.hz, c.hz * 0.06);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, BuiltInEffect,
    ::testing::Values(EffectCase{SoundEffect::Erase, 982 / 22.05, 24000, 32768, 850, 2, 18},
                      EffectCase{SoundEffect::Bomb, 893 / 11.025, 30000, 32768, 380, 2, 40},
                      EffectCase{SoundEffect::Landing, 822 / 11.025, 5000, 11000, 2600, 10, 40}),
    [](const auto& info) { return "Effect" + std::to_string(EffectNumber(info.param.effect)); });

using SdlPlayer = test::DiskDeviceTest;

TEST_F(SdlPlayer, AsyncLandingSoundIsCutByTheEraseSound) {
    // A long, quiet landing sound of the player's own, so a cut is unmistakable.
    std::vector<int16_t> tone(4 * 22050);
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] = (i / 11) % 2 == 0 ? 2000 : -2000;  // about 1 kHz
    }
    SettingsRecord settings;
    settings.GND = TempPath("landing.wav");
    test::WriteFileBytes(settings.GND, test::MakeWave16(22050, tone));
    SoundEffects effects(*player_);

    effects.Play(settings, SoundEffect::Landing);
    ASSERT_TRUE(Eventually([](const std::vector<int>& out) {
        return test::AudibleSpan(out, 1000).found;
    })) << "the landing sound never started";
    PlayOut(effects.Play(settings, SoundEffect::Erase));

    const std::vector<int> out = CloseAndRead();
    const test::Span erase = test::AudibleSpan(out, 12000);
    ASSERT_TRUE(erase.found) << "the erase sound never played";
    const test::Span landing = test::AudibleSpan(std::span(out).first(erase.first), 1000);
    ASSERT_TRUE(landing.found);
    EXPECT_LT(DeviceMs(landing.Length()), 4000 * 0.9) << "the landing sound played to its end";
    // After the erase sound (45 ms plus its faint tail) only silence: nothing resumes.
    const size_t eraseEnd = erase.first + DeviceSamples(46 + 3);
    const test::Span after = test::AudibleSpan(out, kOneStep, eraseEnd);
    EXPECT_FALSE(after.found) << "sound " << DeviceMs(after.first - erase.first)
                              << " ms after the erase sound began";
}

TEST_F(SdlPlayer, PlaysAUserFileOfAnotherFormatForItsFullLength) {
    std::vector<int16_t> tone(22050 * 3 / 10);  // 300 ms of a 1 kHz sine at half scale
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] = static_cast<int16_t>(16000 * std::sin(2 * std::numbers::pi * 1000.0 * i / 22050));
    }
    const std::string path = TempPath("tone.wav");
    test::WriteFileBytes(path, test::MakeWave16(22050, tone));

    const std::chrono::milliseconds length = player_->PlayFile(path);
    EXPECT_EQ(length.count(), 300);
    PlayOut(length);
    const Heard h = Measure(CloseAndRead(), 20, 280, 1000);
    ASSERT_TRUE(h.span.found);
    EXPECT_NEAR(DeviceMs(h.span.Length()), 300, 5);
    EXPECT_NEAR(h.peak, 16000, 800);
    EXPECT_NEAR(h.hz, 1000, 20);
}

TEST_F(SdlPlayer, SoundLevelScalesTheSamplesAndTheFullLevelLeavesThemAsTheyWere) {
    std::vector<int16_t> tone(22050 / 5);  // 200 ms of a 1 kHz sine at half scale
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] = static_cast<int16_t>(16000 * std::sin(2 * std::numbers::pi * 1000.0 * i / 22050));
    }
    const std::string path = TempPath("tone.wav");
    test::WriteFileBytes(path, test::MakeWave16(22050, tone));
    // The level as it starts (never set), then half, nothing and full again, one after the
    // other with silence between.
    PlayOut(player_->PlayFile(path));
    for (int level : {50, 0, 100}) {
        player_->SetVolume(level);
        PlayOut(player_->PlayFile(path));
    }
    const std::vector<int> out = CloseAndRead();

    // One tone from `from` on: its first and last sample of at least threshold (each tone is
    // followed by 150 ms of silence).
    const auto tone_at = [&out](int threshold, size_t from) {
        const test::Span start = test::AudibleSpan(out, threshold, from);
        if (!start.found) {
            return start;
        }
        const size_t end = std::min(out.size(), start.first + DeviceSamples(200 + 60));
        return test::AudibleSpan(std::span(out).first(end), threshold, start.first);
    };
    // A sample of at least 1000 at the full level is one of at least 500 at half.
    const test::Span first = tone_at(1000, 0);
    ASSERT_TRUE(first.found);
    const test::Span half = tone_at(500, first.last + 1);
    ASSERT_TRUE(half.found);
    const test::Span last = tone_at(1000, half.last + 1);
    ASSERT_TRUE(last.found);
    ASSERT_EQ(half.Length(), first.Length());
    ASSERT_EQ(last.Length(), first.Length());
    const int peak = test::PeakMagnitude(out, first.first, first.last + 1);
    EXPECT_NEAR(peak, 16000, 800);
    EXPECT_NEAR(test::PeakMagnitude(out, half.first, half.last + 1), peak / 2, 1)
        << "50 % halves the peak";
    for (size_t i = 0; i < first.Length(); ++i) {
        ASSERT_EQ(out[half.first + i], out[first.first + i] * 50 / 100) << "sample " << i;
        ASSERT_EQ(out[last.first + i], out[first.first + i]) << "100 % changed sample " << i;
    }
    // 0 %: the sound's time passes in silence between the half and the full one (but for the
    // quiet ends of those two, within a few milliseconds of their loud parts).
    const size_t silentFrom = half.last + DeviceSamples(5);
    const size_t silentTo = last.first - DeviceSamples(5);
    EXPECT_GT(DeviceMs(silentTo - silentFrom), 150 + 200 + 150 - 20);
    EXPECT_FALSE(test::AudibleSpan(std::span(out).first(silentTo), 1, silentFrom).found)
        << "something was heard at 0 %";
}

TEST_F(SdlPlayer, BeepsSoundDifferent) {
    struct BeepCase {
        BeepKind kind;
        double firstHz, secondHz;
    };
    SoundEffects effects(*player_);
    size_t from = 0;
    for (const BeepCase& b :
         {BeepCase{BeepKind::Information, 784, 1175}, BeepCase{BeepKind::Warning, 880, 660}}) {
        SCOPED_TRACE(b.firstHz);
        effects.Beep(b.kind);
        // Wait until the beep has played out and silence follows it.
        std::vector<int> out;
        ASSERT_TRUE(Eventually([&](const std::vector<int>& now) {
            out = now;
            const test::Span s = test::AudibleSpan(now, kOneStep, from);
            return s.found && now.size() > s.last + DeviceSamples(60);
        }));
        const test::Span s = test::AudibleSpan(out, kOneStep, from);
        EXPECT_NEAR(DeviceMs(s.Length()), 200, 12);
        const auto hz = [&](double a, double z) {
            return test::CrossingFrequency(out, s.first + DeviceSamples(a),
                                           s.first + DeviceSamples(z), kPlayerRate, 1000);
        };
        EXPECT_NEAR(hz(5, 60), b.firstHz, 30);
        EXPECT_NEAR(hz(120, 170), b.secondHz, 30);
        from = out.size();
    }
}

TEST_F(SdlPlayer, PlaysFromSeveralThreadsAtOnce) {
    // Sounds may be started from any thread; every call must return and the device must keep
    // playing.
    SoundEffects effects(*player_);
    const SettingsRecord settings;
    std::atomic<int> returned{0};
    std::thread lander([&] {
        for (int i = 0; i < 20; ++i) {
            effects.Play(settings, SoundEffect::Landing);
            effects.Play(settings, SoundEffect::Erase);
            returned.fetch_add(1);
        }
    });
    std::thread window([&] {
        for (int i = 0; i < 20; ++i) {
            effects.Beep(i % 2 == 0 ? BeepKind::Warning : BeepKind::Information);
            player_->PlayFile(TempPath("missing.wav"));
            returned.fetch_add(1);
        }
    });
    lander.join();
    window.join();
    EXPECT_EQ(returned.load(), 40);
    PlayOut(effects.Play(settings, SoundEffect::Erase));  // the device still plays
    EXPECT_TRUE(test::AudibleSpan(CloseAndRead(), 12000).found);
}

// A file that cannot be played gives the warning beep, for its length, and nothing breaks.
struct BadFile {
    const char* label;
    std::vector<uint8_t> bytes;  // written to the file; none for a file that is missing
    bool create;
};

class UnplayableFile : public test::DiskDeviceTest,
                       public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnplayableFile, PlaysTheWarningBeepInstead) {
    const BadFile& f = GetParam();
    const std::string path = TempPath("bad.wav");
    if (f.create) {
        test::WriteFileBytes(path, f.bytes);
    }
    const std::chrono::milliseconds length = player_->PlayFile(path);
    EXPECT_EQ(length.count(), 200) << "the warning beep's length";
    PlayOut(length);

    const Heard h = Measure(CloseAndRead(), 5, 60, 1000);
    ASSERT_TRUE(h.span.found);
    EXPECT_NEAR(DeviceMs(h.span.Length()), 200, 12);
    EXPECT_NEAR(h.hz, 880, 30) << "the warning beep's first note";
}

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::vector<uint8_t> TruncatedHeader() {
    const std::span<const uint8_t> tum1 = BuiltinSound("Tum1");
    return {tum1.begin(), tum1.begin() + 30};
}

std::vector<uint8_t> BadFormat() {
    std::vector<uint8_t> wav = test::MakeWave16(22050, std::vector<int16_t>(100, 0));
    wav[20] = 0x55;  // an unknown format tag
    return wav;
}

INSTANTIATE_TEST_SUITE_P(Files, UnplayableFile,
                         ::testing::Values(BadFile{"Missing", {}, false},
                                           BadFile{"Empty", {}, true},
                                           BadFile{"Text", Bytes("not a sound\n"), true},
                                           BadFile{"TruncatedHeader", TruncatedHeader(), true},
                                           BadFile{"UnknownFormat", BadFormat(), true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SdlPlayerWithoutDevice, StaysSilentButKeepsTheDuration) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    const std::unique_ptr<SoundPlayer> player = CreateSdlSoundPlayer();
    ASSERT_FALSE(player->HasDevice());
    SoundEffects effects(*player);
    EXPECT_EQ(effects.Play(SettingsRecord{}, SoundEffect::Bomb).count(),
              static_cast<int64_t>(std::ceil(893 / 11.025)));
    EXPECT_EQ(player->PlayFile("/no/such/file.wav").count(), 200) << "the default sound's length";
    effects.Beep(BeepKind::Warning);
}

}  // namespace
}  // namespace tumbix

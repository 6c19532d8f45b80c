// The selection rule, the load-time file check and the effect routing, with a recording player.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "resources/sounds/builtin_sounds.h"
#include "sound/sound_effects.h"
#include "sound/sound_selection.h"
#include "tests/unit/sound/audio_analysis.h"

namespace tumbix {
namespace {

// Records what would have been played.
class RecordingPlayer : public SoundPlayer {
  public:
    struct Call {
        std::string what;  // the built-in sound's name, or "file:" and the path
        bool synchronous;
    };

    void PlayMemory(std::span<const uint8_t> wav, bool synchronous) override {
        std::string what = "unknown memory";
        for (const BuiltinSoundEntry& e : BuiltinSoundTable()) {
            what = e.wav.data() == wav.data() ? std::string(e.name) : what;
        }
        calls.push_back({what, synchronous});
    }
    void PlayFile(const std::string& path, bool synchronous) override {
        calls.push_back({"file:" + path, synchronous});
    }
    bool HasDevice() const override { return true; }

    std::vector<Call> calls;
};

SettingsRecord WithNames(std::string erase, std::string bom, std::string gnd) {
    SettingsRecord s;
    s.ERASE = std::move(erase);
    s.BOM = std::move(bom);
    s.GND = std::move(gnd);
    return s;
}

TEST(SoundSelection, ChoosesBuiltInOnlyForTheExactMarker) {
    struct Case {
        std::string name;
        int effect;
        SoundSource source;
        std::string chosen;
    };
    const Case cases[] = {
        {"Standard", 1, SoundSource::BuiltIn, "Tum1"},
        {"Standard", 2, SoundSource::BuiltIn, "Tum2"},
        {"Standard", 3, SoundSource::BuiltIn, "Tum3"},
        {"standard", 1, SoundSource::File, "standard"},
        {"STANDARD", 2, SoundSource::File, "STANDARD"},
        {"Standard ", 3, SoundSource::File, "Standard "},
        {"/snd/pop.wav", 3, SoundSource::File, "/snd/pop.wav"},
        {"", 1, SoundSource::File, ""},
        {"Standard", 0, SoundSource::None, ""},
        {"Standard", 4, SoundSource::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " effect " + std::to_string(c.effect));
        const SettingsRecord s = WithNames(c.name, c.name, c.name);
        const SoundChoice choice = SelectSound(s, c.effect);
        EXPECT_EQ(choice.source, c.source);
        EXPECT_EQ(choice.name, c.chosen);
    }
}

TEST(SoundSelection, SoundOffSelectsNothing) {
    SettingsRecord s = WithNames("Standard", "/a.wav", "Standard");
    s.Sound = false;
    for (int effect = 1; effect <= 3; ++effect) {
        EXPECT_EQ(SelectSound(s, effect).source, SoundSource::None);
    }
}

TEST(SoundSelection, MissingFilesBecomeStandardInOrder) {
    SettingsRecord s = WithNames("/gone.wav", "/here.wav", "");
    std::vector<std::string> asked;
    ReplaceMissingSoundFiles(s, [&](const std::string& name) {
        asked.push_back(name);
        return name == "/here.wav";
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"/gone.wav", "/here.wav", ""}));
    EXPECT_EQ(s.ERASE, "Standard");
    EXPECT_EQ(s.BOM, "/here.wav");
    EXPECT_EQ(s.GND, "Standard");
}

TEST(SoundSelection, StandardIsCheckedAndStaysStandard) {
    SettingsRecord s;
    std::vector<std::string> asked;
    ReplaceMissingSoundFiles(s, [&](const std::string& name) {
        asked.push_back(name);
        return false;
    });
    EXPECT_EQ(asked, (std::vector<std::string>(3, "Standard")));
    EXPECT_EQ(s.ERASE, "Standard");
    EXPECT_EQ(s.GND, "Standard");
}

TEST(SoundSelection, FileExistsOnlyForRegularFiles) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tumbix_sound_exists_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "pop.wav";
    const uint8_t byte = 0;
    test::WriteFileBytes(file.string(), {&byte, 1});
    EXPECT_TRUE(SoundFileExists(file.string()));
    EXPECT_FALSE(SoundFileExists(dir.string())) << "a folder is not a sound file";
    EXPECT_FALSE(SoundFileExists((dir / "none.wav").string()));
    EXPECT_FALSE(SoundFileExists(""));
    SettingsRecord s = WithNames(file.string(), dir.string(), "Standard");
    ReplaceMissingSoundFiles(s);
    EXPECT_EQ(s.ERASE, file.string());
    EXPECT_EQ(s.BOM, "Standard");
    std::filesystem::remove_all(dir);
}

TEST(SoundEffects, RoutesEffectsWithTheGamesTiming) {
    RecordingPlayer player;
    SoundEffects effects(player);
    const SettingsRecord s = WithNames("Standard", "/boom.wav", "standard");
    for (int effect = 1; effect <= 3; ++effect) {
        effects.PlaySoundEffect(s, effect);
    }
    ASSERT_EQ(player.calls.size(), 3u);
    EXPECT_EQ(player.calls[0].what, "Tum1");
    EXPECT_TRUE(player.calls[0].synchronous);
    EXPECT_EQ(player.calls[1].what, "file:/boom.wav");
    EXPECT_TRUE(player.calls[1].synchronous);
    EXPECT_EQ(player.calls[2].what, "file:standard");
    EXPECT_FALSE(player.calls[2].synchronous) << "the landing sound does not hold the game";
}

TEST(SoundEffects, PlayKeepsTheCallersTimingAndHonoursTheSwitch) {
    RecordingPlayer player;
    SoundEffects effects(player);
    SettingsRecord s;
    effects.Play(s, 3, true);
    effects.Play(s, 1, false);
    effects.Play(s, 7, true);
    s.Sound = false;
    effects.Play(s, 1, true);
    effects.PlaySoundEffect(s, 2);
    ASSERT_EQ(player.calls.size(), 2u);
    EXPECT_EQ(player.calls[0].what, "Tum3");
    EXPECT_TRUE(player.calls[0].synchronous);
    EXPECT_EQ(player.calls[1].what, "Tum1");
    EXPECT_FALSE(player.calls[1].synchronous);
}

TEST(SoundEffects, BeepsPlayTheirBuiltInSoundWithoutWaiting) {
    RecordingPlayer player;
    SoundEffects effects(player);
    effects.Beep(BeepKind::Warning);
    effects.Beep(BeepKind::Information);
    ASSERT_EQ(player.calls.size(), 2u);
    EXPECT_EQ(player.calls[0].what, "BeepWarning");
    EXPECT_EQ(player.calls[1].what, "BeepInformation");
    EXPECT_FALSE(player.calls[0].synchronous);
    EXPECT_FALSE(player.calls[1].synchronous);
}

}  // namespace
}  // namespace tumbix

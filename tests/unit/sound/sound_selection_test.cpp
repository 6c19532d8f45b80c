// The selection rule, the load-time file check and the effect routing, with a recording player.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "resources/sounds/builtin_sounds.h"
#include "sound/sound_effects.h"
#include "sound/sound_selection.h"
#include "tests/support/pipe_watch.h"
#include "tests/unit/sound/audio_analysis.h"

namespace tumbix {
namespace {

using std::chrono::milliseconds;

// Records what would have been played: the built-in sound's name, or "file:" and the path.
// Every sound it is given lasts 100 ms per call made so far, so lengths can be told apart.
class RecordingPlayer : public SoundPlayer {
  public:
    // A built-in is recognised by comparing its data pointer with each table entry's. The same
    // bytes held at another address count as "unknown memory".
    milliseconds PlayMemory(std::span<const uint8_t> wav) override {
        std::string what = "unknown memory";
        for (const BuiltinSoundEntry& e : BuiltinSoundTable()) {
            what = e.wav.data() == wav.data() ? std::string(e.name) : what;
        }
        calls.push_back(what);
        // The length is 100 ms times the number of calls so far, including this one: 100, then
        // 200, then 300. The counter is shared with PlayFile.
        return milliseconds(100 * calls.size());
    }
    milliseconds PlayFile(const std::string& path) override {
        calls.push_back("file:" + path);
        return milliseconds(100 * calls.size());
    }
    bool HasDevice() const override { return true; }

    std::vector<std::string> calls;
};

constexpr SoundEffect kErase = SoundEffect::Erase;
constexpr SoundEffect kBomb = SoundEffect::Bomb;
constexpr SoundEffect kLanding = SoundEffect::Landing;

// Only the three sound names are set; every other field keeps its default.
SettingsRecord WithNames(std::string erase, std::string bom, std::string gnd) {
    SettingsRecord s;
    s.ERASE = std::move(erase);
    s.BOM = std::move(bom);
    s.GND = std::move(gnd);
    return s;
}

// Only the exact "Standard" picks a built-in: Tum1, Tum2 or Tum3 for erase, bomb or landing. Any
// other case, a trailing space or an empty name is taken as a file name, unchanged.
TEST(SoundSelection, ChoosesBuiltInOnlyForTheExactMarker) {
    struct Case {
        std::string name;
        SoundEffect effect;
        SoundSource source;
        std::string chosen;
    };
    const Case cases[] = {
        {"Standard", kErase, SoundSource::BuiltIn, "Tum1"},
        {"Standard", kBomb, SoundSource::BuiltIn, "Tum2"},
        {"Standard", kLanding, SoundSource::BuiltIn, "Tum3"},
        {"standard", kErase, SoundSource::File, "standard"},
        {"STANDARD", kBomb, SoundSource::File, "STANDARD"},
        {"Standard ", kLanding, SoundSource::File, "Standard "},
        {"/snd/pop.wav", kLanding, SoundSource::File, "/snd/pop.wav"},
        {"", kErase, SoundSource::File, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " effect " + std::to_string(EffectNumber(c.effect)));
        // All three names are the same, so whichever field the effect reads holds the case's name.
        const SettingsRecord s = WithNames(c.name, c.name, c.name);
        const SoundChoice choice = SelectSound(s, c.effect);
        EXPECT_EQ(choice.source, c.source);
        EXPECT_EQ(choice.name, c.chosen);
    }
}

// The checker is asked once per name, in the order ERASE, BOM, GND. Each name it rejects, the
// empty one included, becomes "Standard".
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

// A default record holds "Standard" in all three names. Even these are passed to the checker, and
// a rejected "Standard" stays "Standard".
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

// The one test of a sound file, used at start-up, by the dialog's chooser and before playing:
// a regular file of at most 16 MB. Nothing is opened to find out.
TEST(SoundSelection, OnlyRegularFilesOfAtMost16MBExist) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tumbix_sound_exists_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = [&](const char* name) { return (dir / name).string(); };
    // An ASSERT inside this lambda leaves only the lambda, not the test.
    const auto sized = [&](const char* name, off_t size) {
        const int fd = ::open(path(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, size), 0);  // sparse: nothing of it is on the disk
        ::close(fd);
    };
    sized("small.wav", 1);
    // 16 << 20 is 16777216 bytes, exactly 16 MB, and is accepted. One byte more is refused, and 2
    // << 30 is 2 GiB.
    sized("limit.wav", off_t{16} << 20);
    sized("over.wav", (off_t{16} << 20) + 1);
    sized("huge.wav", off_t{2} << 30);
    // Opening a FIFO for reading blocks until a writer appears. The watch reports at the end
    // whether anything opened it.
    ASSERT_EQ(::mkfifo(path("pipe.wav").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.wav");
    // The link to the regular file is accepted, so links are followed. The link to the pipe is
    // refused.
    std::filesystem::create_symlink(dir / "small.wav", dir / "link.wav");
    std::filesystem::create_symlink(dir / "pipe.wav", dir / "pipelink.wav");
    const test::PipeWatch watch(path("pipe.wav"));

    const std::pair<std::string, bool> cases[] = {
        {path("small.wav"), true},
        {path("limit.wav"), true},
        {path("link.wav"), true},
        {path("over.wav"), false},
        {path("huge.wav"), false},
        {path("pipe.wav"), false},
        {path("pipelink.wav"), false},
        {path("folder.wav"), false},
        {path("none.wav"), false},
        {"/dev/null", false},
        {"", false},
    };
    for (const auto& [name, exists] : cases) {
        EXPECT_EQ(SoundFileExists(name), exists) << name;
    }
    // Without a checker, the same test as SoundFileExists applies: the small file is kept, while
    // the oversized file and the pipe become "Standard".
    SettingsRecord s = WithNames(path("small.wav"), path("huge.wav"), path("pipe.wav"));
    ReplaceMissingSoundFiles(s);
    EXPECT_EQ(s.ERASE, path("small.wav"));
    EXPECT_EQ(s.BOM, "Standard");
    EXPECT_EQ(s.GND, "Standard");
    EXPECT_FALSE(watch.Opened()) << "the pipe was opened";
    std::filesystem::remove_all(dir);
}

// Erase's "Standard" plays built-in Tum1. Bomb plays its file, and lowercase "standard" is played
// as a file too. The lengths 100, 200 and 300 show that Play passes on what the player returns.
TEST(SoundEffects, RoutesEffectsAndTellsTheirLength) {
    RecordingPlayer player;
    SoundEffects effects(player);
    const SettingsRecord s = WithNames("Standard", "/boom.wav", "standard");
    EXPECT_EQ(effects.Play(s, kErase), milliseconds(100));
    EXPECT_EQ(effects.Play(s, kBomb), milliseconds(200));
    EXPECT_EQ(effects.Play(s, kLanding), milliseconds(300));
    EXPECT_EQ(player.calls, (std::vector<std::string>{"Tum1", "file:/boom.wav", "file:standard"}));
}

// Notes each decode: a sound kept under a key is decoded only when none is kept there.
class KeepingPlayer : public RecordingPlayer {
  public:
    // The first play under a key records a decode and plays it. Later plays under that key return
    // 1 ms without decoding, until ForgetKept removes the key.
    milliseconds PlayKept(int key, std::span<const uint8_t> wav) override {
        if (kept.insert(key).second) {
            decodes.push_back(std::to_string(key));
            return PlayMemory(wav);
        }
        return milliseconds(1);
    }
    milliseconds PlayKeptFile(int key, const std::string& path) override {
        if (kept.insert(key).second) {
            decodes.push_back(std::to_string(key) + ":" + path);
            return PlayFile(path);
        }
        return milliseconds(1);
    }
    void ForgetKept(int key) override { kept.erase(key); }

    std::set<int> kept;
    std::vector<std::string> decodes;
};

// Keys 1, 2 and 3 belong to erase, bomb and landing. Three rounds still give only three decodes,
// with built-ins recorded by key and files as key:path.
TEST(SoundEffects, EachEffectIsDecodedOnceUntilItsSoundChanges) {
    KeepingPlayer player;
    SoundEffects effects(player);
    SettingsRecord s = WithNames("Standard", "/boom.wav", "Standard");
    for (int round = 0; round < 3; ++round) {
        for (SoundEffect effect : {kErase, kBomb, kLanding}) {
            effects.Play(s, effect);
        }
    }
    EXPECT_EQ(player.decodes, (std::vector<std::string>{"1", "2:/boom.wav", "3"}));
    // Another file for the bomb: that effect alone is decoded anew.
    s.BOM = "/bang.wav";
    for (SoundEffect effect : {kErase, kBomb, kLanding, kBomb}) {
        effects.Play(s, effect);
    }
    EXPECT_EQ(player.decodes, (std::vector<std::string>{"1", "2:/boom.wav", "3", "2:/bang.wav"}));
}

// Each beep kind maps to its own built-in: Warning to BeepWarning and Information to
// BeepInformation.
TEST(SoundEffects, BeepsPlayTheirBuiltInSounds) {
    RecordingPlayer player;
    SoundEffects effects(player);
    effects.Beep(BeepKind::Warning);
    effects.Beep(BeepKind::Information);
    EXPECT_EQ(player.calls, (std::vector<std::string>{"BeepWarning", "BeepInformation"}));
}

}  // namespace
}  // namespace tumbix

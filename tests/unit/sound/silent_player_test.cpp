// The player without output against SDL's own decoder: for every WAV image it must report the
// length SDL's player reports without a device, so a game keeps its rhythm without SDL.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/sounds/builtin_sounds.h"
#include "sound/sdl_sound_player.h"
#include "sound/silent_sound_player.h"
#include "tests/unit/sound/audio_analysis.h"

namespace tumbix {
namespace {

// Appends the low 16 bits of v in little-endian order, low byte first; any higher bits are dropped
// by the casts. For example, 0x1234 gives the bytes 0x34 then 0x12.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Writes the low half and then the high half, so all four bytes come out in little-endian order,
// as RIFF fields are stored.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Writes a RIFF chunk as a four-byte id, a size, the body and a pad byte when the body length is
// odd. The size is passed separately from the body, so a case can declare more data than it
// supplies. The pad byte is never counted in the declared size.
void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body,
              uint32_t declaredSize) {
    // Copies exactly four characters from id, without the literal's terminating null.
    out.insert(out.end(), id, id + 4);
    Put32(out, declaredSize);
    out.insert(out.end(), body.begin(), body.end());
    // Chunks must start on even offsets. The 5-byte LIST body below takes 6 bytes in the image, so
    // a reader has to skip the pad to find the next chunk.
    if (body.size() % 2 == 1) {
        out.push_back(0);
    }
}

// The parts of a WAV image a case varies.
struct Wave {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint16_t blockAlign = 0;      // 0: channels * bytes per sample
    uint32_t dataBytes = 2000;    // present in the image
    uint32_t declaredData = 0;    // 0: dataBytes
    bool extensible = false;      // the tag goes into the sub-format
    bool oddChunkBefore = false;  // a LIST chunk of odd length before the data
    bool dataFirst = false;       // the data chunk before "fmt "
};

// Builds a whole RIFF/WAVE byte image: the "fmt " chunk, an optional LIST chunk and the data
// chunk, in the order the flags choose, all behind a RIFF header whose size covers every chunk.
std::vector<uint8_t> Image(const Wave& w) {
    std::vector<uint8_t> fmt;
    // With no explicit block alignment, it is channels times whole bytes per sample. Examples:
    // 24-bit mono gives 1 * 3 = 3, 12 bits gives 2, and zero channels give 0.
    const uint16_t align = w.blockAlign != 0 ? w.blockAlign : w.channels * ((w.bits + 7) / 8);
    Put16(fmt, w.extensible ? 0xFFFE : w.tag);
    Put16(fmt, w.channels);
    Put32(fmt, w.rate);
    // The byte rate is rate * align, for example 22050 * 2 = 44100 for the default 16-bit mono.
    Put32(fmt, w.rate * align);
    Put16(fmt, align);
    Put16(fmt, w.bits);
    // The extension adds 2 + 22 bytes to the basic 16-byte format body, making the "fmt " chunk 40
    // bytes. The 22 bytes are 2 for valid bits, 4 for the mask and the 16-byte GUID.
    if (w.extensible) {
        Put16(fmt, 22);      // extension size
        Put16(fmt, w.bits);  // valid bits
        Put32(fmt, 0);       // channel mask
        Put16(fmt, w.tag);   // the sub-format GUID: the tag, then the standard tail
        // These 14 bytes follow the 2-byte tag and complete the 16-byte sub-format GUID.
        const uint8_t tail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), std::begin(tail), std::end(tail));
    }
    std::vector<uint8_t> data(w.dataBytes);
    for (size_t i = 0; i < data.size(); ++i) {
        // A repeatable, varying byte pattern: i * 37 truncated to 8 bits, that is 0, 37, 74 and so
        // on.
        data[i] = static_cast<uint8_t>(i * 37);
    }
    std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
    // Kept as a lambda so the data chunk can be written either before or after "fmt ". When
    // declaredData is 0, the declared size equals the bytes actually present.
    const auto putData = [&] {
        PutChunk(body, "data", data, w.declaredData != 0 ? w.declaredData : w.dataBytes);
    };
    if (w.dataFirst) {
        putData();
    }
    PutChunk(body, "fmt ", fmt, static_cast<uint32_t>(fmt.size()));
    if (w.oddChunkBefore) {
        // The odd body length makes PutChunk pad it, so a reader must honour the pad byte to reach
        // the data chunk.
        PutChunk(body, "LIST", {'I', 'N', 'F', 'O', 'x'}, 5);
    }
    if (!w.dataFirst) {
        putData();
    }
    // In the cut-short case, this drops the pad byte that PutChunk added for an odd dataBytes, so
    // the image ends right after the last data byte present. CutShort uses 1000 bytes, an even
    // count, so nothing is removed there.
    if (w.declaredData > w.dataBytes) {
        // A file cut short: the data chunk says more than there is, and the image ends.
        body.resize(body.size() - (w.dataBytes % 2));
    }
    // The RIFF size counts everything after the 8-byte header: "WAVE" plus every chunk and its
    // padding.
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The label becomes the test's name through the generator passed to INSTANTIATE_TEST_SUITE_P, so
// it may hold only letters, digits and underscores.
struct WaveCase {
    const char* label;
    Wave wave;
};

// One SDL player, built once for the whole suite, is shared by every parameter.
class SilentPlayerLength : public ::testing::TestWithParam<WaveCase> {
  protected:
    // Pointing SDL_AUDIODRIVER at a driver that does not exist, before the player is created,
    // leaves the player with no device. The assertion confirms this.
    static void SetUpTestSuite() {
        ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
        // release() hands ownership to the static pointer, and TearDownTestSuite deletes it.
        sdl_ = CreateSdlSoundPlayer().release();
        ASSERT_FALSE(sdl_->HasDevice());
    }
    static void TearDownTestSuite() {
        delete sdl_;
        sdl_ = nullptr;
    }
    static SoundPlayer* sdl_;
};

SoundPlayer* SilentPlayerLength::sdl_ = nullptr;

// Only the millisecond counts are compared, and both players get the identical bytes.
TEST_P(SilentPlayerLength, IsTheLengthSdlReports) {
    const std::vector<uint8_t> image = Image(GetParam().wave);
    SilentSoundPlayer silent;
    EXPECT_EQ(silent.PlayMemory(image).count(), sdl_->PlayMemory(image).count());
}

// Worked lengths: Signed16Stereo has 17640 / 4 = 4410 frames at 44100 Hz, which is 100 ms.
// Signed24Mono has 14400 / 3 = 4800 frames at 48000 Hz, also 100 ms. PartialLastFrame leaves 3
// bytes after 500 four-byte frames. WideBlockAlign gives 1000 frames by its alignment but 2000 by
// sample size. NarrowBlockAlign and ThreeChannelsHalfBlocks declare blocks smaller than their
// channels need. NoChannels and NoRate put zero where lengths are computed.
INSTANTIATE_TEST_SUITE_P(
    Images, SilentPlayerLength,
    ::testing::Values(
        WaveCase{"Unsigned8Mono", {.rate = 11025, .bits = 8, .dataBytes = 983}},
        WaveCase{"Signed16Stereo", {.channels = 2, .rate = 44100, .dataBytes = 17640}},
        WaveCase{"Signed24Mono", {.rate = 48000, .bits = 24, .dataBytes = 14400}},
        WaveCase{"Signed32Stereo", {.channels = 2, .bits = 32, .dataBytes = 8000}},
        WaveCase{"Float32", {.tag = 3, .rate = 44100, .bits = 32, .dataBytes = 7000}},
        WaveCase{"ALaw", {.tag = 6, .rate = 8000, .bits = 8, .dataBytes = 1601}},
        WaveCase{"MuLawStereo", {.tag = 7, .channels = 2, .rate = 8000, .bits = 8}},
        WaveCase{"ExtensiblePcm", {.channels = 2, .extensible = true}},
        WaveCase{"ExtensibleFloat", {.tag = 3, .bits = 32, .extensible = true}},
        WaveCase{"OddChunkBeforeData", {.oddChunkBefore = true}},
        WaveCase{"PartialLastFrame", {.channels = 2, .dataBytes = 2003}},
        WaveCase{"WideBlockAlign", {.blockAlign = 4, .dataBytes = 4000}},
        WaveCase{"CutShort", {.dataBytes = 1000, .declaredData = 5000}},
        WaveCase{"DataBeforeFormat", {.dataFirst = true}},
        WaveCase{"TwelveBits", {.bits = 12, .blockAlign = 2}},
        WaveCase{"NoChannels", {.channels = 0, .blockAlign = 2}}, WaveCase{"NoRate", {.rate = 0}},
        WaveCase{"UnknownFormat", {.tag = 0x55}},
        WaveCase{"NarrowBlockAlign", {.channels = 2, .blockAlign = 2}},
        WaveCase{"ThreeChannelsHalfBlocks", {.channels = 3, .blockAlign = 2, .dataBytes = 2001}},
        WaveCase{"ALawWideBlockAlign", {.tag = 6, .bits = 8, .blockAlign = 2}},
        WaveCase{"MuLawSixteenBits", {.tag = 7, .bits = 16}},
        WaveCase{"Float64", {.tag = 3, .bits = 64}}),
    [](const auto& info) { return std::string(info.param.label); });

// The same comparison as above, for every entry of the built-in table, naming any sound that
// differs. The fixture is not used here, so the missing driver is set again.
TEST(SilentPlayer, GivesTheBuiltInSoundsTheirLengths) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    const std::unique_ptr<SoundPlayer> sdl = CreateSdlSoundPlayer();
    SilentSoundPlayer silent;
    for (const BuiltinSoundEntry& sound : BuiltinSoundTable()) {
        EXPECT_EQ(silent.PlayMemory(sound.wav).count(), sdl->PlayMemory(sound.wav).count())
            << sound.name;
    }
}

TEST(SilentPlayer, ReadsFilesAndGivesTheBeepsLengthForWhatItCannotPlay) {
    // The directory name carries the process id, so runs happening at the same time use separate
    // folders.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("tumbix_silent_" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(dir);
    // 5512 one-byte frames at 11025 Hz make 499.95 ms, and 500 is expected below, so the length is
    // not cut down to 499.
    const std::vector<uint8_t> sound = Image({.rate = 11025, .bits = 8, .dataBytes = 5512});
    test::WriteFileBytes(dir + "/sound.wav", sound);
    // Three bytes that are not a RIFF image.
    test::WriteFileBytes(dir + "/text.wav", std::vector<uint8_t>{'n', 'o', '\n'});
    SilentSoundPlayer silent;
    EXPECT_EQ(silent.PlayFile(dir + "/sound.wav").count(), 500);
    // The warning beep lasts 200 ms. A file that cannot be read as a sound, a missing path and a
    // directory must each give that same length.
    const int64_t beep = silent.PlayMemory(BuiltinSound(kWarningBeepSound)).count();
    EXPECT_EQ(beep, 200);
    EXPECT_EQ(silent.PlayFile(dir + "/text.wav").count(), beep);
    EXPECT_EQ(silent.PlayFile(dir + "/missing.wav").count(), beep);
    EXPECT_EQ(silent.PlayFile(dir).count(), beep) << "a folder";
    EXPECT_FALSE(silent.HasDevice());
    // Only EXPECT checks come before this line, so the folder is removed even when a check fails.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tumbix

// Plays sounds through one SDL audio device. Sounds are decoded and converted on the calling
// thread; the audio callback only copies from a prepared buffer, scaled to the sound level, so
// it never allocates. Nothing here waits for a sound to end: the caller is told how long it
// plays.
#include "sound/sdl_sound_player.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "resources/sounds/builtin_sounds.h"
#include "sound/sdl_subsystem.h"
#include "sound/sound_file.h"

namespace tumbix {
namespace {

using Clock = std::chrono::steady_clock;

// Beyond this much sample data a file is treated as unplayable rather than converted.
constexpr Uint32 kMaxWavBytes = 16u << 20;
// After the last sound has played out the device stays open this long, then closes: SDL's
// audio thread keeps pulling silence even while paused, and an idle game should cost
// nothing. The next sound opens it again.
constexpr auto kCloseWhenQuiet = std::chrono::seconds(2);

// A decoded sound: device-format bytes (empty without a device) and its playing time.
struct Clip {
    std::vector<uint8_t> bytes;
    Clock::duration duration{};
};

// Converts raw samples of format `from` to the device format. SDL_AudioCVT rather than an
// SDL_AudioStream: in this SDL the stream's flush drops the last few hundred frames, which for
// sounds as short as ours is half of them.
std::optional<std::vector<uint8_t>> Convert(const SDL_AudioSpec& from, const Uint8* data,
                                            Uint32 size, const SDL_AudioSpec& to) {
    SDL_AudioCVT cvt{};
    const int needed = SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, to.format,
                                         to.channels, to.freq);
    if (needed < 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> out(static_cast<size_t>(size) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(out.data(), data, size);
    if (needed == 0) {
        out.resize(size);
        return out;
    }
    cvt.buf = out.data();
    cvt.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&cvt) != 0) {
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(cvt.len_cvt));
    return out;
}

// Decodes a WAV file from rw (which this closes); with a device, converts it to that format.
std::optional<Clip> Decode(SDL_RWops* rw, const SDL_AudioSpec* device) {
    if (rw == nullptr) {
        return std::nullopt;
    }
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV_RW(rw, 1, &spec, &data, &size) == nullptr) {
        return std::nullopt;
    }
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    std::optional<Clip> clip;
    if (spec.freq > 0 && frameBytes > 0 && size <= kMaxWavBytes) {
        clip.emplace();
        const auto frames = static_cast<int64_t>(size / static_cast<Uint32>(frameBytes));
        clip->duration = std::chrono::duration_cast<Clock::duration>(
            std::chrono::microseconds(frames * 1000000 / spec.freq));
        if (device != nullptr) {
            if (auto bytes = Convert(spec, data, size, *device)) {
                clip->bytes = std::move(*bytes);
            } else {
                clip.reset();
            }
        }
    }
    SDL_FreeWAV(data);
    return clip;
}

class SdlSoundPlayer final : public SoundPlayer {
  public:
    SdlSoundPlayer() {
        ProbeDevice();
        if (available_) {
            idler_ = std::thread([this] { CloseWhenQuiet(); });
        }
    }

    ~SdlSoundPlayer() override {
        if (idler_.joinable()) {
            {
                std::lock_guard<std::mutex> lock(idleMutex_);
                stopping_ = true;
            }
            idleWake_.notify_one();
            idler_.join();
        }
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
        }
        if (subsystem_) {
            StopSdlSubsystem(SDL_INIT_AUDIO);
        }
    }

    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    std::chrono::milliseconds PlayMemory(std::span<const uint8_t> wav) override {
        SDL_RWops* rw = wav.size() <= kMaxWavBytes
                            ? SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()))
                            : nullptr;
        return Play(Decode(rw, DeviceSpec()));
    }

    std::chrono::milliseconds PlayFile(const std::string& path) override {
        return Play(DecodeFile(path));
    }

    std::chrono::milliseconds PlayKept(int key, std::span<const uint8_t> wav) override {
        return PlayKeptClip(key, [&] {
            SDL_RWops* rw = wav.size() <= kMaxWavBytes
                                ? SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()))
                                : nullptr;
            return Decode(rw, DeviceSpec());
        });
    }

    std::chrono::milliseconds PlayKeptFile(int key, const std::string& path) override {
        return PlayKeptClip(key, [&] { return DecodeFile(path); });
    }

    void ForgetKept(int key) override { kept_.erase(key); }

    bool HasDevice() const override { return available_; }

    void SetVolume(int percent) override {
        volume_.store(std::clamp(percent, 0, kFullVolume), std::memory_order_relaxed);
    }

  private:
    // Opens the device once to learn its format, and closes it again until a sound is due.
    void ProbeDevice() {
        if (!StartSdlSubsystem(SDL_INIT_AUDIO)) {
            return;  // no audio at all: silent mode
        }
        subsystem_ = true;
        if (!OpenDevice(&spec_)) {
            StopSdlSubsystem(SDL_INIT_AUDIO);
            subsystem_ = false;
            return;
        }
        available_ = true;
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }

    // Opens the device paused. The probe keeps the format it got; a later open asks for the
    // same and must not touch spec_, which decoding threads read without a lock.
    bool OpenDevice(SDL_AudioSpec* obtained) {
        SDL_AudioSpec want{};
        want.freq = kPlayerRate;
        want.format = AUDIO_S16SYS;
        want.channels = kPlayerChannels;
        want.samples = kPlayerBufferFrames;
        want.callback = &SdlSoundPlayer::Callback;
        want.userdata = this;
        // No format changes allowed: SDL adapts to the hardware, and our clips match `want`.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, obtained, 0);
        return device_ != 0;
    }

    const SDL_AudioSpec* DeviceSpec() const { return available_ ? &spec_ : nullptr; }

    std::optional<Clip> DecodeFile(const std::string& path) const {
        // Read here rather than by SDL, which would open a pipe and wait on it, and would read
        // a file of any size before its length is looked at.
        const std::optional<std::vector<uint8_t>> wav = ReadSoundFile(path);
        if (!wav) {
            return std::nullopt;
        }
        SDL_RWops* rw = wav->size() <= kMaxWavBytes
                            ? SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size()))
                            : nullptr;
        return Decode(rw, DeviceSpec());
    }

    // A sound that cannot be played gives the warning beep.
    std::shared_ptr<const Clip> OrDefault(std::optional<Clip> clip) const {
        if (!clip) {
            clip = Decode(DefaultSound(), DeviceSpec());
            if (!clip) {
                return nullptr;  // cannot happen with the embedded beep
            }
        }
        return std::make_shared<const Clip>(std::move(*clip));
    }

    std::chrono::milliseconds Play(std::optional<Clip> clip) {
        return Play(OrDefault(std::move(clip)));
    }

    std::chrono::milliseconds Play(std::shared_ptr<const Clip> clip) {
        if (!clip) {
            return {};  // stay silent rather than fail
        }
        const auto length = std::chrono::ceil<std::chrono::milliseconds>(clip->duration);
        const Clock::time_point end = Clock::now() + clip->duration;
        Start(std::move(clip), end);
        return length;
    }

    // Plays the clip kept under key, decoding it (decode()) only when none is kept.
    template <typename DecodeFn>
    std::chrono::milliseconds PlayKeptClip(int key, DecodeFn decode) {
        auto kept = kept_.find(key);
        if (kept == kept_.end()) {
            kept = kept_.emplace(key, OrDefault(decode())).first;
        }
        return Play(kept->second);
    }

    static SDL_RWops* DefaultSound() {
        const std::span<const uint8_t> beep = BuiltinSound(kWarningBeepSound);
        return SDL_RWFromConstMem(beep.data(), static_cast<int>(beep.size()));
    }

    // Hands the clip to the callback, cutting whatever played; returns the clip's number.
    uint64_t Start(std::shared_ptr<const Clip> clip, Clock::time_point end) {
        std::shared_ptr<const Clip> replaced;
        std::lock_guard<std::mutex> lock(startMutex_);
        const uint64_t generation = ++lastStarted_;
        SDL_AudioSpec reopened{};
        if (clip->bytes.empty() && device_ != 0) {
            SDL_LockAudioDevice(device_);  // an empty sound still cuts the one playing
            playing_ = nullptr;
            SDL_UnlockAudioDevice(device_);
        }
        if (available_ && !clip->bytes.empty() && (device_ != 0 || OpenDevice(&reopened))) {
            // The device lock is what the callback runs under; holding it only for a pointer
            // swap keeps the callback from ever waiting long.
            SDL_LockAudioDevice(device_);
            playing_ = clip.get();
            playingGeneration_ = generation;
            position_ = 0;
            SDL_UnlockAudioDevice(device_);
            SDL_PauseAudioDevice(device_, 0);
            {
                std::lock_guard<std::mutex> idle(idleMutex_);
                quietAfter_ = std::max(quietAfter_, end + kCloseWhenQuiet);
            }
            idleWake_.notify_one();
        } else {
            finished_.store(generation, std::memory_order_release);  // silent, timed only
        }
        // The clip playing is held here as long as the callback may read it; a kept clip is
        // held by the cache too, so it is decoded once and freed only by the caller's thread.
        replaced = std::exchange(current_, std::move(clip));
        latest_.store(generation, std::memory_order_release);
        return generation;  // `replaced` is let go here, on the caller's thread
    }

    // Idler thread: closes the device once the last sound has played out and the game stayed
    // quiet for a while; a sound started meanwhile moves the moment on.
    void CloseWhenQuiet() {
        std::unique_lock<std::mutex> lock(idleMutex_);
        for (;;) {
            idleWake_.wait(lock, [&] { return stopping_ || quietAfter_ != Clock::time_point{}; });
            if (stopping_) {
                return;
            }
            const Clock::time_point until = quietAfter_;
            idleWake_.wait_until(lock, until, [&] { return stopping_ || quietAfter_ != until; });
            if (stopping_) {
                return;
            }
            if (quietAfter_ != until) {
                continue;  // a newer sound moved the moment on
            }
            quietAfter_ = Clock::time_point{};
            lock.unlock();
            CloseIfQuiet();
            lock.lock();
        }
    }

    void CloseIfQuiet() {
        std::lock_guard<std::mutex> start(startMutex_);
        if (device_ == 0) {
            return;
        }
        if (finished_.load(std::memory_order_acquire) >= latest_.load(std::memory_order_acquire)) {
            SDL_CloseAudioDevice(device_);  // waits for the audio thread to end
            device_ = 0;
            playing_ = nullptr;
        } else {
            std::lock_guard<std::mutex> idle(idleMutex_);  // still playing: look again later
            quietAfter_ = std::max(quietAfter_, Clock::now() + kCloseWhenQuiet);
        }
    }

    static void SDLCALL Callback(void* self, Uint8* stream, int len) {
        static_cast<SdlSoundPlayer*>(self)->Fill(stream, static_cast<size_t>(len));
    }

    // Audio thread, under the device lock: copies, never allocates or frees.
    void Fill(Uint8* stream, size_t len) {
        size_t copied = 0;
        if (playing_ != nullptr) {
            copied = std::min(len, playing_->bytes.size() - position_);
            CopyAtVolume(stream, playing_->bytes.data() + position_, copied);
            position_ += copied;
            if (position_ == playing_->bytes.size()) {
                finished_.store(playingGeneration_, std::memory_order_release);
                playing_ = nullptr;
            }
        }
        std::memset(stream + copied, spec_.silence, len - copied);
    }

    // The device's samples are signed 16-bit (the open allows no other format). At the full
    // level they pass untouched, so 100 % is the sound exactly as it was recorded.
    void CopyAtVolume(Uint8* to, const Uint8* from, size_t bytes) const {
        const int volume = volume_.load(std::memory_order_relaxed);
        if (volume >= kFullVolume) {
            std::memcpy(to, from, bytes);
            return;
        }
        for (size_t i = 0; i + sizeof(int16_t) <= bytes; i += sizeof(int16_t)) {
            int16_t sample = 0;
            std::memcpy(&sample, from + i, sizeof sample);
            sample = static_cast<int16_t>(sample * volume / kFullVolume);
            std::memcpy(to + i, &sample, sizeof sample);
        }
        if (bytes % sizeof(int16_t) != 0) {
            to[bytes - 1] = from[bytes - 1];  // never in practice: clips hold whole samples
        }
    }

    static constexpr int kFullVolume = 100;

    bool subsystem_ = false;
    SDL_AudioDeviceID device_ = 0;  // open while sounds play; under startMutex_
    SDL_AudioSpec spec_{};

    std::mutex startMutex_;   // orders starts and the closing; never taken by the callback
    bool available_ = false;  // an output device could be opened at start

    // Lock order: startMutex_, then idleMutex_.
    std::thread idler_;
    std::mutex idleMutex_;
    std::condition_variable idleWake_;
    Clock::time_point quietAfter_{};  // when the device may pause; under idleMutex_
    bool stopping_ = false;           // under idleMutex_
    std::shared_ptr<const Clip> current_;
    // Clips decoded once, by the key the caller gave; only the caller's thread touches them.
    std::map<int, std::shared_ptr<const Clip>> kept_;
    uint64_t lastStarted_ = 0;
    std::atomic<uint64_t> latest_{0};
    std::atomic<uint64_t> finished_{0};
    std::atomic<int> volume_{kFullVolume};  // per cent; read by the callback

    // Owned by the callback; changed elsewhere only under SDL_LockAudioDevice.
    const Clip* playing_ = nullptr;
    uint64_t playingGeneration_ = 0;
    size_t position_ = 0;
};

}  // namespace

std::unique_ptr<SoundPlayer> CreateSdlSoundPlayer() {
    return std::make_unique<SdlSoundPlayer>();
}

}  // namespace tumbix

// Finds, loads and checks the SDL module once, from whichever thread first needs it.
#include "app/sdl/sdl_loader.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "app/sdl/joystick_devices.h"
#include "app/sdl/sdl_module_api.h"
#include "sound/silent_sound_player.h"

namespace tumbix {
namespace {

// SDL 2's library name; it is in the process already when a test links SDL itself.
constexpr char kSdlLibrary[] = "libSDL2-2.0.so.0";

std::mutex& LoaderMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& ModuleFile() {  // under LoaderMutex
    static std::string file = DefaultSdlModuleFile();
    return file;
}

// Set once, under LoaderMutex; read without it, so that asking whether the module is there
// never waits for a load in progress on another thread.
std::atomic<const SdlModuleApi*> loadedApi{nullptr};
bool tried = false;  // under LoaderMutex

// The module's table, loading it on the first call; null when it cannot be had. Loading is
// tried once: a module that failed is not looked for again.
const SdlModuleApi* Api() {
    std::lock_guard<std::mutex> lock(LoaderMutex());
    if (tried) {
        return loadedApi.load(std::memory_order_relaxed);
    }
    tried = true;
    const std::string& file = ModuleFile();
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "tumbix: no sound or joystick: %s\n", dlerror());
        return nullptr;
    }
    auto entry = reinterpret_cast<SdlModuleEntry>(dlsym(module, kSdlModuleEntry));
    const SdlModuleApi* api = entry != nullptr ? entry() : nullptr;
    if (api == nullptr || api->version != kSdlModuleVersion) {
        std::fprintf(stderr, "tumbix: no sound or joystick: %s is not this program's module\n",
                     file.c_str());
        return nullptr;  // left loaded: unloading a library whose code may have run is unsafe
    }
    loadedApi.store(api, std::memory_order_release);
    return api;
}

bool SdlInProcess() {
    void* sdl = dlopen(kSdlLibrary, RTLD_LAZY | RTLD_NOLOAD);
    if (sdl == nullptr) {
        return false;
    }
    dlclose(sdl);  // drops only the reference this look took
    return true;
}

}  // namespace

std::string SdlModuleFileFor(const std::string& program) {
    return (std::filesystem::path(program).parent_path() / TUMBIX_SDL_MODULE_FROM_PROGRAM)
        .lexically_normal()
        .string();
}

std::string DefaultSdlModuleFile() {
    std::error_code error;
    return SdlModuleFileFor(std::filesystem::read_symlink("/proc/self/exe", error).string());
}

void SetSdlModuleFile(std::string path) {
    std::lock_guard<std::mutex> lock(LoaderMutex());
    ModuleFile() = std::move(path);
}

std::unique_ptr<SoundPlayer> OpenSoundThroughSdl() {
    const SdlModuleApi* api = Api();
    if (api == nullptr) {
        return std::make_unique<SilentSoundPlayer>();
    }
    return api->openSound();
}

std::unique_ptr<JoystickDevice> OpenJoystickThroughSdl() {
    if (!SdlModuleLoaded() && !SdlInProcess() && !JoystickDeviceListed()) {
        return nullptr;  // SDL would only be loaded to find no joystick
    }
    const SdlModuleApi* api = Api();
    return api != nullptr ? api->openJoystick() : nullptr;
}

std::unique_ptr<JoystickChangeWatch> WatchJoysticksThroughSdl(std::function<void()> changed) {
    const SdlModuleApi* api = loadedApi.load(std::memory_order_acquire);
    return api != nullptr ? api->watchJoysticks(std::move(changed)) : nullptr;
}

bool SdlModuleLoaded() {
    return loadedApi.load(std::memory_order_acquire) != nullptr;
}

}  // namespace tumbix

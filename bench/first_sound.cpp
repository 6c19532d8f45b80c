// Time from the game asking for its first sound to that sound reaching the audio device, in
// the real window with the real, late-loading sound output, once per process (the first sound
// is the one that may find nothing loaded). The device is SDL's disk driver; this program
// stands in for the C library's fwrite to see each buffer the moment the driver writes it.
//
// Usage: first_sound [GAP_MS | unprepared]. The player presses G (the first input: the output
// starts loading in the background and a game starts), then GAP_MS later (default 150) Space,
// which drops the piece: its landing sound is the one timed. "unprepared" starts the game from
// the menu action instead, so the drop key is the first input and nothing was loaded before.
#include <dlfcn.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "app/sdl/sdl_loader.h"
#include "app/window/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string devicePath;  // SDL's disk driver writes here
std::atomic<int64_t> heardNs{0};

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

bool WritesToDevice(FILE* stream) {
    static FILE* device = nullptr;  // only SDL's audio thread writes to it
    if (stream == device) {
        return true;
    }
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fileno(stream));
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) {
        return false;
    }
    target[n] = '\0';
    if (devicePath != target) {
        return false;
    }
    device = stream;
    return true;
}

}  // namespace

// SDL's disk driver hands every buffer of samples to fwrite right after the player's callback
// has filled it: the first one holding a sample other than silence is the sound arriving.
extern "C" size_t fwrite(const void* data, size_t size, size_t count, FILE* stream) {
    using Fwrite = size_t (*)(const void*, size_t, size_t, FILE*);
    static const auto real = reinterpret_cast<Fwrite>(dlsym(RTLD_NEXT, "fwrite"));
    if (heardNs.load(std::memory_order_relaxed) == 0 && stream != stdout && stream != stderr &&
        WritesToDevice(stream)) {
        const auto* samples = static_cast<const int16_t*>(data);
        for (size_t i = 0; i < size * count / 2; ++i) {
            if (samples[i] != 0) {
                heardNs.store(NowNs());
                break;
            }
        }
    }
    return real(data, size, count, stream);
}

namespace {

using namespace tumbix;

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A key as the window system delivers it: a menu shortcut acts through the shortcut map.
void Press(MainWindow& window, Qt::Key key) {
    QTest::keyClick(window.windowHandle(), key);
}

int Fail(const char* why) {
    std::fprintf(stderr, "first_sound: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool unprepared = argc > 1 && std::strcmp(argv[1], "unprepared") == 0;
    const int gapMs = argc > 1 && !unprepared ? std::atoi(argv[1]) : 150;
    if (gapMs < 0 || gapMs > 60000) {
        return Fail("usage: first_sound [GAP_MS, 0 to 60000; default 150 | unprepared]");
    }
    QTemporaryDir dir;
    devicePath = (dir.path() + "/device.raw").toStdString();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", devicePath.c_str(), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(dir.path()), 1);  // default options: sound on
    SetSdlModuleFile(TUMBIX_SDL_MODULE_FILE);

    QApplication app(argc, argv);
    MainWindow window(SystemServices());
    window.show();
    if (!WaitFor([&] { return window.windowHandle()->isExposed(); }, 10000)) {
        return Fail("the main window was never exposed");
    }
    window.OpenDevices();
    if (SdlModuleLoaded()) {
        return Fail("the sound output was loaded before anything asked for it");
    }
    int64_t askedNs = 0;
    QObject::connect(&window, &MainWindow::effectRequested, [&] {
        if (askedNs == 0) {
            askedNs = NowNs();
        }
    });

    window.activateWindow();
    WaitFor([&] { return window.isActiveWindow(); }, 2000);
    if (unprepared) {
        window.action(Command::Start)->trigger();
    } else {
        Press(window, Qt::Key_G);  // the first input: loading begins, and a game starts
    }
    if (window.game().State() != GameState::Playing) {
        return Fail("the game did not start");
    }
    window.timer1().SetInterval(1000000);  // no fall: the drop is the only landing
    WaitFor([] { return false; }, unprepared ? 0 : gapMs);
    Press(window, Qt::Key_Space);
    if (askedNs == 0) {
        return Fail("the drop asked for no sound");
    }
    if (!WaitFor([] { return heardNs.load() != 0; }, 10000)) {
        return Fail("no sound reached the device within 10 s");
    }
    std::printf("first_sound %s gap_ms=%d heard_ms=%.2f\n", unprepared ? "unprepared" : "prepared",
                unprepared ? 0 : gapMs, static_cast<double>(heardNs.load() - askedNs) / 1e6);
    window.close();
    return 0;
}

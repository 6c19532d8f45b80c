// Time from a key press reaching the main window to the moved piece being painted and handed
// to the window system, in process on whatever platform QT_QPA_PLATFORM names.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

#include "app/picture/tile_canvas.h"
#include "app/sdl/sdl_loader.h"
#include "app/window/main_window.h"
#include "core/layout.h"

using namespace tumbix;

namespace {

int64_t ThreadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Counts the paint events of one widget.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
    int paints = 0;
};

struct Samples {
    std::vector<double> handledUs;  // the key handler alone
    std::vector<double> paintedUs;  // until painted and flushed
    std::vector<double> cpuUs;      // window-thread CPU time over the same span
    std::vector<double> grabbedUs;  // until a screen grab shows the tile (window systems only)
};

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// True when the screen shows the well's canvas at cell (x, y), as the game drew it. The cell
// is as big on the screen as the window's zoom makes it (a first start on a large screen is
// drawn at 2x or more), and as many device pixels as the canvas holds for it.
bool TileOnScreen(MainWindow& window, int32_t x, int32_t y) {
    const TileCanvas& well = *window.wellCanvas();
    const int side = kTileSize * well.Zoom();
    const QPoint topLeft = well.mapTo(&window, QPoint(side * x, side * y));
    const QPixmap grab =
        window.screen()->grabWindow(window.winId(), topLeft.x(), topLeft.y(), side, side);
    const int pixels = kTileSize * well.Scale();
    const QImage drawn = well.Canvas().copy(QRect(pixels * x, pixels * y, pixels, pixels));
    return !grab.isNull() && grab.toImage().convertToFormat(QImage::Format_RGB32) ==
                                 drawn.convertToFormat(QImage::Format_RGB32);
}

// One key press: sent to the window, then events are processed until the well has painted.
bool PressOnce(MainWindow& window, PaintCounter& counter, Qt::Key key, bool grab, Samples& out) {
    const int paints0 = counter.paints;
    const int64_t cpu0 = ThreadCpuNs();
    QElapsedTimer wall;
    wall.start();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    const double handled = static_cast<double>(wall.nsecsElapsed()) / 1000.0;
    while (counter.paints == paints0) {
        if (wall.elapsed() > 10000) {
            std::fprintf(stderr, "key_to_screen: the well was not painted within 10 s\n");
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double painted = static_cast<double>(wall.nsecsElapsed()) / 1000.0;
    out.cpuUs.push_back(static_cast<double>(ThreadCpuNs() - cpu0) / 1000.0);
    out.handledUs.push_back(handled);
    out.paintedUs.push_back(painted);
    if (grab) {
        const PiecePosition p = window.game().position();
        if (!TileOnScreen(window, p.x, p.y)) {
            std::fprintf(stderr, "key_to_screen: the screen does not show the moved piece\n");
            return false;
        }
        out.grabbedUs.push_back(static_cast<double>(wall.nsecsElapsed()) / 1000.0);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &release);
    QCoreApplication::processEvents();
    return true;
}

int Fail(const char* why) {
    std::fprintf(stderr, "key_to_screen: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    SetSdlModuleFile(TUMBIX_SDL_MODULE_FILE);
    QApplication app(argc, argv);
    const int keys = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (keys < 1 || keys > 1000000) {
        return Fail("usage: key_to_screen [key presses, 1 to 1000000; default 1000]");
    }
    MainWindow window(SystemServices());
    window.show();
    window.OpenDevices();
    window.activateWindow();
    if (!WaitFor([&] { return window.windowHandle()->isExposed(); }, 10000)) {
        return Fail("the main window was never exposed");
    }
    window.action(Command::Start)->trigger();
    // No fall during the run: every paint is the one the key asked for.
    window.timer1().SetInterval(1000000);
    WaitFor([] { return false; }, 300);  // let activation and the first frames settle
    if (!window.game().ActivePlay()) {
        return Fail("the game is not in active play");
    }

    PaintCounter counter;
    window.wellCanvas()->installEventFilter(&counter);
    const bool grab = QGuiApplication::platformName() != "offscreen";
    Samples s;
    for (int i = 0; i < keys; ++i) {
        if (!PressOnce(window, counter, i % 2 == 0 ? Qt::Key_Left : Qt::Key_Right, grab, s)) {
            return Fail("a key press did not reach the screen");
        }
    }
    std::printf(
        "key_to_screen platform=%s zoom=%d keys=%d handled_p50_us=%.1f painted_p50_us=%.1f "
        "painted_p99_us=%.1f painted_max_us=%.1f cpu_p50_us=%.1f cpu_p99_us=%.1f",
        qPrintable(QGuiApplication::platformName()), window.Zoom(), keys,
        Percentile(s.handledUs, 0.5), Percentile(s.paintedUs, 0.5), Percentile(s.paintedUs, 0.99),
        Percentile(s.paintedUs, 1.0), Percentile(s.cpuUs, 0.5), Percentile(s.cpuUs, 0.99));
    if (grab) {
        std::printf(" grabbed_p50_us=%.1f", Percentile(s.grabbedUs, 0.5));
    }
    std::printf("\n");
    window.close();
    return 0;
}

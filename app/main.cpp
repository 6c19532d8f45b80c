// Tumbix: program entry.
#include <QApplication>
#include <QTimer>
#include <csignal>

#include "app/first_frame.h"
#include "app/main_window.h"
#include "app/signal_watcher.h"

int main(int argc, char** argv) {
    // Stored window positions need a window system that lets programs place their windows:
    // on a Wayland session run through XWayland unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland") {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // Tiles scale by whole factors on high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    // The task bar shows the application title; the window title is the game's own.
    QApplication::setApplicationName("Tumbix");

    tumbix::MainWindow window(tumbix::SystemServices());
    window.show();
    // The sound device and the joystick open once the first frame is up: opening them takes
    // a few milliseconds that the first paint need not wait for. Should the window never be
    // exposed (started minimised, say), they open a little later all the same.
    tumbix::AfterFirstFrame(window, [&window] {
        tumbix::ReportFirstPaint();
        window.OpenDevices();
    });
    QTimer::singleShot(2000, &window, &tumbix::MainWindow::OpenDevices);
    // A logout, Ctrl+C or a closed terminal ends the program as Exit does: a game that waits
    // is carried to its end and the position is saved. A dialog open at that moment is left
    // as with Cancel, since the program is ending all the same.
    const tumbix::SignalWatcher signalWatcher({SIGTERM, SIGINT, SIGHUP}, [&window](int) {
        window.close();
        QCoreApplication::exit(0);
    });
    return app.exec();
}

// Tumbix: program entry.
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "app/export/gif_export.h"
#include "app/language/ui_language.h"
#include "app/startup/command_line.h"
#include "app/startup/first_frame.h"
#include "app/startup/signal_watcher.h"
#include "app/window/main_window.h"

int main(int argc, char** argv) {
    // Stored window positions need a window system that lets programs place their windows:
    // on a Wayland session run through XWayland unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland") {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // --help, --version and a wrong option end here, and so does a missing display, in
    // words rather than Qt's abort.
    if (const int status = tumbix::RunCommandLine(argc, argv); status >= 0) {
        return status;
    }
    const tumbix::CommandLine line = tumbix::ParseCommandLine(tumbix::ArgumentList(argc, argv));
    if (line.action == tumbix::CommandLine::Action::ExportGif) {
        // The picture is drawn off screen whatever the session offers: Qt's offscreen
        // platform, chosen over QT_QPA_PLATFORM and any -platform on the command line.
        char platformOption[] = "-platform";
        char offscreen[] = "offscreen";
        char* qtArguments[] = {argv[0], platformOption, offscreen, nullptr};
        int qtCount = 3;
        // Its lines are English, as the command line's are: Qt's texts stay untranslated.
        QApplication app(qtCount, qtArguments);
        return tumbix::RunGifExport(line.record, line.gif, {line.zoom, line.speed}, line.progress);
    }
    // Tiles scale by whole factors on high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    // The task bar shows the application title; the window title is the game's own.
    QApplication::setApplicationName("Tumbix");
    // The per-user data folder (records, high scores) sits beside the options: Kelpor/Tumbix.
    QApplication::setOrganizationName("Kelpor");
    tumbix::PrepareApplication(app);

    tumbix::MainWindowServices services = tumbix::SystemServices();
    // The texts, Qt's own included, in the player's chosen language, else the desktop's.
    tumbix::InstallLanguage(tumbix::ChosenLanguage(
        QString::fromStdString(tumbix::LoadComfortOptions(*services.store).language)));
    tumbix::MainWindow window(std::move(services));
    window.show();
    // The sound output and the joystick are set up once the first frame is up; SDL itself
    // loads only when a sound or a joystick needs it. Should the window never be exposed
    // (started minimised, say), they are set up a little later all the same.
    tumbix::AfterFirstFrame(window, [&window] {
        tumbix::ReportFirstPaint();
        window.OpenDevices();
    });
    QTimer::singleShot(2000, &window, &tumbix::MainWindow::OpenDevices);
    // A record or link named on the command line (a double click on a record) is replayed
    // once the event loop runs, so its check and any refusal come over the shown window.
    if (!line.open.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, record = line.open] {
            window.OpenRecord(record);
            // For the end-to-end tests, which cannot read an offscreen window's title.
            if (!qEnvironmentVariableIsEmpty("TUMBIX_REPORT_REPLAY")) {
                std::printf("replay_%s\n", window.Replaying() ? "started" : "refused");
                std::fflush(stdout);
            }
        });
    }
    // A logout, Ctrl+C or a closed terminal ends the program as Exit does: a game that waits
    // is carried to its end and the position is saved. A dialog open at that moment is left
    // as with Cancel, since the program is ending all the same.
    const tumbix::SignalWatcher signalWatcher({SIGTERM, SIGINT, SIGHUP}, [&window](int) {
        window.CloseWithoutQuestions();
        QCoreApplication::exit(0);
    });
    return app.exec();
}

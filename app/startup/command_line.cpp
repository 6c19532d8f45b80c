// The program's command line and the checks made before the first window.
#include "app/startup/command_line.h"

#include <xcb/xcb.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "app/export/gif_export.h"
#include "core/version.h"

namespace tumbix {

namespace {

// Qt's options that take a value, and those that do not; QApplication removes them from the
// arguments itself.
const QStringList kQtValueOptions = {"platform",
                                     "platformpluginpath",
                                     "platformtheme",
                                     "plugin",
                                     "qwindowgeometry",
                                     "geometry",
                                     "qwindowtitle",
                                     "title",
                                     "qwindowicon",
                                     "icon",
                                     "session",
                                     "display",
                                     "name",
                                     "style",
                                     "stylesheet",
                                     "qmljsdebugger"};
const QStringList kQtFlagOptions = {"reverse", "nograb", "dograb", "widgetcount", "sync"};

// Qt's platform when neither -platform nor QT_QPA_PLATFORM names one: X11 (main() asks for it
// on a Wayland session too, where XWayland places the windows as stored).
constexpr char kDefaultPlatform[] = "xcb";

// Asks the server itself rather than trusting DISPLAY: xcb_connect reports failure through the
// connection's error state, not a null result, so the connection is closed either way before the
// answer is given. An empty text means the display answered.
QString XcbProblem(const QString& display) {
    if (display.isEmpty()) {
        return QStringLiteral("no X display is set (DISPLAY is empty)");
    }
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error != 0) {
        return QStringLiteral("the X display %1 cannot be opened").arg(display);
    }
    return {};
}

// Finds the socket the way a Wayland client does: WAYLAND_DISPLAY, else wayland-0, with a relative
// name taken under XDG_RUNTIME_DIR. With WAYLAND_DISPLAY unset and XDG_RUNTIME_DIR=/tmp/rt, the
// socket looked for is /tmp/rt/wayland-0. Only the socket file's presence is checked, not that a
// compositor answers on it.
QString WaylandProblem(const QProcessEnvironment& environment) {
    QString socket = environment.value("WAYLAND_DISPLAY", "wayland-0");
    if (QDir::isRelativePath(socket)) {
        const QString runtimeDir = environment.value("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty()) {
            return QStringLiteral("no Wayland display is set (XDG_RUNTIME_DIR is empty)");
        }
        socket = QDir(runtimeDir).filePath(socket);
    }
    if (!QFileInfo::exists(socket)) {
        return QStringLiteral("the Wayland display %1 is not there").arg(socket);
    }
    return {};
}

// Writes the text in the local 8-bit encoding with no newline of its own, so each caller's text
// carries its own line ends.
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

// Qt's options are declared here so that the parser does not refuse them as unknown; they are left
// in the arguments for QApplication. Only -platform and -display are read back, for
// DisplayProblem.
CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash: -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption exportGif("export-gif");
    const QCommandLineOption zoom("zoom", QString(), QStringLiteral("N"));
    const QCommandLineOption speed("speed", QString(), QStringLiteral("N"));
    const QCommandLineOption progress("progress");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(exportGif);
    parser.addOption(zoom);
    parser.addOption(speed);
    parser.addOption(progress);
    for (const QString& name : kQtValueOptions) {
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    }
    for (const QString& name : kQtFlagOptions) {
        parser.addOption(QCommandLineOption(name));
    }

    CommandLine line;
    // Fails on an unknown option or on a value option given without its value.
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Error;
        line.error = parser.errorText();
        return line;
    }
    const QStringList positional = parser.positionalArguments();
    // Marks the line as an error and returns a copy of it, so each check below can end the parse
    // in one statement.
    const auto fail = [&line](const QString& error) {
        line.action = CommandLine::Action::Error;
        line.error = error;
        return line;
    };
    // --help or --version given alongside --export-gif takes precedence, so the line goes through
    // the ordinary checks below instead of the export's.
    if (parser.isSet(exportGif) && !parser.isSet(help) && !parser.isSet(version)) {
        if (positional.size() != 2) {
            return fail(QStringLiteral("--export-gif takes a record and the GIF to write."));
        }
        // An absent option counts as 1. A given one must read as a whole number from 1 to
        // `largest`; anything else yields 0, which the caller takes as an error. Both "--zoom abc"
        // (toInt fails) and "--zoom 0" (below range) give 0.
        const auto number = [&parser](const QCommandLineOption& option, int largest) {
            bool ok = false;
            const int value = parser.isSet(option) ? parser.value(option).toInt(&ok) : 1;
            return (ok || !parser.isSet(option)) && value >= 1 && value <= largest ? value : 0;
        };
        line.zoom = number(zoom, kLargestGifZoom);
        line.speed = number(speed, kLargestGifSpeed);
        if (line.zoom == 0) {
            return fail(
                QStringLiteral("--zoom takes a whole number from 1 to %1.").arg(kLargestGifZoom));
        }
        if (line.speed == 0) {
            return fail(
                QStringLiteral("--speed takes a whole number from 1 to %1.").arg(kLargestGifSpeed));
        }
        line.action = CommandLine::Action::ExportGif;
        line.record = positional[0];
        line.gif = positional[1];
        line.progress = parser.isSet(progress);
        return line;
    }
    // Without --export-gif, each of these options is refused by name. The first one found is
    // reported, in the order zoom, speed, progress.
    for (const QCommandLineOption* exportOnly : {&zoom, &speed, &progress}) {
        if (parser.isSet(*exportOnly)) {
            return fail(
                QStringLiteral("--%1 goes with --export-gif.").arg(exportOnly->names().first()));
        }
    }
    // The program's name is not among the positional arguments, so more than one here means a
    // second record or link.
    if (positional.size() > 1) {
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(positional[1]));
    }
    if (!positional.isEmpty()) {
        line.open = positional[0];
    }
    // Help wins over version when both are given; `open` is still filled in either case.
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
    } else if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
    }
    // Both are empty when the option was not given, which DisplayProblem reads as "use the
    // environment".
    line.platform = parser.value("platform");
    line.display = parser.value("display");
    return line;
}

QString UsageText() {
    return QStringLiteral(R"(usage: tumbix [OPTION] [RECORD | LINK]
       tumbix --export-gif RECORD OUT.gif [--zoom N] [--speed N] [--progress]

Starts Tumbix, a falling-piece match-three puzzle, in a window. Line up three or more cells
of one colour across, down or diagonally to erase them. Help (F1) shows Tumbix.txt from the
current folder, else the one installed with the game. Options and the window position are
kept in ~/.config/Kelpor/Tumbix.conf.

With a game record (a .tsim file) or a link to a shared game (an address ending in #r=...,
as the high-score table's Copy link makes), the window opens and replays that game once
it has been checked; a record that does not replay to the end it states is refused.

Options:
  -h, --help     print this text and end
  -v, --version  print the version and end
  --export-gif RECORD OUT.gif
                 write the recorded game as an animated GIF of the window's well,
                 preview and counters, at the record's pace, played once; needs no
                 display. The records are kept in ~/.local/share/Kelpor/Tumbix/games.
  --zoom N       the GIF at N times the window's 1x size (1 to 4; default 1)
  --speed N      N times the record's pace (1 to 16; default 1)
  --progress     with --export-gif: print "progress N" (N thousandths done) at each change,
                 for a program that runs the export; it then ends with that program

Qt's own options, such as -platform NAME, -display DISPLAY and -style STYLE, are passed on.

Exit status: 0 when the game is closed; 1 when no display can be opened; 2 on a wrong option.
With --export-gif: 0 when the GIF is written; 1 when the record does not replay to the end
it states (an altered record) or the GIF cannot be written; 2 when the record cannot be read
or is malformed. A termination signal stops the export before it writes anything and ends
it as that signal does.
)");
}

QString VersionText() {
    return QStringLiteral("tumbix " TUMBIX_VERSION "\n");
}

// A -platform option replaces QT_QPA_PLATFORM, and xcb is used when neither names a platform.
// Given "wayland;xcb" with no Wayland socket but a working DISPLAY, Wayland's problem is noted,
// xcb answers, and the result is empty. Only when every entry fails are all the problems joined.
QString DisplayProblem(const CommandLine& line, const QProcessEnvironment& environment) {
    QString platforms = line.platform;
    if (platforms.isEmpty()) {
        platforms = environment.value("QT_QPA_PLATFORM", kDefaultPlatform);
    }
    // Qt tries each platform of a list in turn; a name may carry options after a colon.
    QStringList problems;
    // Empty entries are skipped, so a list such as ";" checks nothing and yields an empty text.
    for (const QString& entry : platforms.split(';', Qt::SkipEmptyParts)) {
        // "xcb:foo=bar" is checked as xcb.
        const QString name = entry.section(':', 0, 0).trimmed();
        QString candidate;
        if (name == "xcb") {
            candidate =
                XcbProblem(line.display.isEmpty() ? environment.value("DISPLAY") : line.display);
        } else if (name.startsWith("wayland")) {
            candidate = WaylandProblem(environment);
        }
        if (candidate.isEmpty()) {
            return {};  // reachable, or a platform (offscreen, vnc, ...) that needs no server
        }
        problems << candidate;
    }
    return problems.join(QStringLiteral("; "));
}

// Keeps argv[0], since QCommandLineParser takes the first argument as the program's name.
QStringList ArgumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Help, version and option errors are answered before any display is looked for, so they work
// without a graphical session. Exit status 2 is used for wrong options and 1 for an unreachable
// display.
int RunCommandLine(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(ArgumentList(argc, argv));
    switch (line.action) {
        case CommandLine::Action::ShowHelp:
            Print(stdout, UsageText());
            return 0;
        case CommandLine::Action::ShowVersion:
            Print(stdout, VersionText());
            return 0;
        case CommandLine::Action::Error:
            Print(stderr, QStringLiteral("tumbix: %1\nTry 'tumbix --help'.\n").arg(line.error));
            return 2;
        case CommandLine::Action::ExportGif:
            return -1;  // drawn off screen: no display needed
        case CommandLine::Action::Run:
            break;
    }
    // Only reached for Run.
    const QString problem = DisplayProblem(line, QProcessEnvironment::systemEnvironment());
    if (!problem.isEmpty()) {
        Print(stderr, QStringLiteral("tumbix: Cannot open a display: %1. Tumbix needs a graphical "
                                     "desktop (X11, or Wayland with XWayland).\n")
                          .arg(problem));
        return 1;
    }
    return -1;
}

// The translator is parented to the application so that it lives as long as the application does.
// It is deleted by hand when loading fails, because it is never installed then.
bool InstallQtJapanese(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

// Sets only the desktop file name, which is process-wide, so the application object itself is not
// used.
void PrepareApplication(QCoreApplication&) {
    QGuiApplication::setDesktopFileName(QStringLiteral(TUMBIX_APP_ID));
}

}  // namespace tumbix

// The command line read before the application starts, and the check that a display can be
// opened for the platform Qt is going to use.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/startup/command_line.h"

namespace tumbix {
namespace {

using Action = CommandLine::Action;

// Qt's own options such as -style, -reverse and -nograb are accepted without error; only -platform
// and -display values are kept by the parser.
TEST(CommandLine, ReadsTheOptionsAndLetsQtsOwnThrough) {
    const struct {
        QStringList arguments;
        Action action;
        QString platform;
        QString display;
    } cases[] = {
        {{}, Action::Run, "", ""},
        {{"--help"}, Action::ShowHelp, "", ""},
        {{"-h"}, Action::ShowHelp, "", ""},
        {{"--version"}, Action::ShowVersion, "", ""},
        {{"-v"}, Action::ShowVersion, "", ""},
        {{"-platform", "offscreen"}, Action::Run, "offscreen", ""},
        {{"-display", ":3", "-style", "fusion", "-reverse"}, Action::Run, "", ":3"},
        {{"--platform=xcb", "-nograb"}, Action::Run, "xcb", ""},
        {{"--bogus"}, Action::Error, "", ""},
        {{"-x"}, Action::Error, "", ""},
        {{"a.tsim", "b.tsim"}, Action::Error, "", ""},  // one game at a time
        {{"-platform"}, Action::Error, "", ""},         // the value is missing
    };
    // SCOPED_TRACE names the case's arguments in any failure inside the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The list is read as argv is, its first entry being the program's name.
        const CommandLine line = ParseCommandLine(QStringList{"tumbix"} + c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.platform, c.platform);
        EXPECT_EQ(line.display, c.display);
        // The error text must be set exactly when the action is Error, and is printed when it does
        // not match.
        EXPECT_EQ(line.error.isEmpty(), c.action != Action::Error) << line.error.toStdString();
    }
}

// A record or a link on the command line (a double click on a record, a link handed over)
// is replayed by the window; Qt's own options around it still go to Qt.
TEST(CommandLine, ARecordOrALinkIsOpenedByTheWindow) {
    // open keeps the argument as written: a file URL keeps its percent escapes, a path its space.
    const struct {
        QStringList arguments;
        QString open;
        QString platform;
    } cases[] = {
        {{"game.tsim"}, "game.tsim", ""},
        {{"-platform", "offscreen", "/tmp/a b.tsim"}, "/tmp/a b.tsim", "offscreen"},
        {{"file:///tmp/a%20b.tsim"}, "file:///tmp/a%20b.tsim", ""},
        {{"https://kelpor.invalid/tumbix/play/#r=q1YqSk0sKlGyMtJRKkgsSVSyMjQ0MNVRyk0sKknOzy8GAA"},
         "https://kelpor.invalid/tumbix/play/#r=q1YqSk0sKlGyMtJRKkgsSVSyMjQ0MNVRyk0sKknOzy8GAA",
         ""},
        {{}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = ParseCommandLine(QStringList{"tumbix"} + c.arguments);
        // Every case here must run the game; a refusal prints its error.
        EXPECT_EQ(line.action, Action::Run) << line.error.toStdString();
        EXPECT_EQ(line.open, c.open);
        EXPECT_EQ(line.platform, c.platform);
    }
}

// progress defaults to false, so only the case that passes --progress sets it; zoom and speed
// default to 1.
TEST(CommandLine, ExportGifTakesARecordAGifAndItsOwnOptions) {
    const struct {
        QStringList arguments;
        Action action;
        int zoom;
        int speed;
        bool progress = false;
    } cases[] = {
        {{"--export-gif", "a.tsim", "a.gif"}, Action::ExportGif, 1, 1},
        {{"--export-gif", "a.tsim", "a.gif", "--progress"}, Action::ExportGif, 1, 1, true},
        {{"a.tsim", "--export-gif", "a.gif", "--zoom", "3", "--speed=4"}, Action::ExportGif, 3, 4},
        {{"--export-gif", "a.tsim", "a.gif", "--zoom", "4", "--speed", "16"},
         Action::ExportGif,
         4,
         16},
        {{"--export-gif", "a.tsim", "a.gif", "-platform", "xcb"}, Action::ExportGif, 1, 1},
        {{"--export-gif", "a.tsim"}, Action::Error, 1, 1},                    // no GIF named
        {{"--export-gif", "a.tsim", "a.gif", "b.gif"}, Action::Error, 1, 1},  // one too many
        {{"--export-gif", "a.tsim", "a.gif", "--zoom", "5"}, Action::Error, 1, 1},
        {{"--export-gif", "a.tsim", "a.gif", "--zoom", "0"}, Action::Error, 1, 1},
        {{"--export-gif", "a.tsim", "a.gif", "--speed", "two"}, Action::Error, 1, 1},
        {{"--export-gif", "a.tsim", "a.gif", "--speed", "17"}, Action::Error, 1, 1},
        {{"--zoom", "2"}, Action::Error, 1, 1},  // without --export-gif
        {{"--progress"}, Action::Error, 1, 1},
        {{"--export-gif", "--help"}, Action::ShowHelp, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = ParseCommandLine(QStringList{"tumbix"} + c.arguments);
        EXPECT_EQ(line.action, c.action) << line.error.toStdString();
        EXPECT_EQ(line.error.isEmpty(), c.action != Action::Error);
        // Every ExportGif case names a.tsim and a.gif, so those are checked only there.
        if (c.action == Action::ExportGif) {
            EXPECT_EQ(line.record, "a.tsim");
            EXPECT_EQ(line.gif, "a.gif");
            EXPECT_EQ(line.zoom, c.zoom);
            EXPECT_EQ(line.speed, c.speed);
            EXPECT_EQ(line.progress, c.progress);
        }
    }
}

TEST(CommandLine, HelpAndVersionFollowTheProgramsConventions) {
    EXPECT_TRUE(UsageText().startsWith("usage: tumbix [OPTION] [RECORD | LINK]\n"));
    EXPECT_TRUE(VersionText().startsWith("tumbix "));
    EXPECT_TRUE(VersionText().endsWith("\n"));
}

class DisplayCheck : public ::testing::Test {
  protected:
    // Built from an empty environment, not the process's own, so the machine's DISPLAY or
    // XDG_RUNTIME_DIR never reaches the check.
    QProcessEnvironment Environment(std::initializer_list<std::pair<QString, QString>> values) {
        QProcessEnvironment environment;
        for (const auto& [name, value] : values) {
            environment.insert(name, value);
        }
        return environment;
    }
    // A Wayland socket's place: a file of that name is all the check looks for.
    QString FakeWaylandSocket() {
        // Opening for writing creates the empty file; it is closed when socket goes out of scope.
        QFile socket(runtime_.filePath("wayland-0"));
        EXPECT_TRUE(socket.open(QIODevice::WriteOnly));
        // The folder is what XDG_RUNTIME_DIR is set to, not the file's path.
        return runtime_.path();
    }

    // Removed with its contents when the fixture ends, so every test starts without a socket.
    QTemporaryDir runtime_;
    // No X server answers on this display in the test.
    const QString deadDisplay_ = ":4711";
};

TEST_F(DisplayCheck, PlatformsWithoutAServerAlwaysPass) {
    EXPECT_EQ(DisplayProblem({}, Environment({{"QT_QPA_PLATFORM", "offscreen"}})), "");
    // A platform name may carry options after ':' and still needs no server.
    EXPECT_EQ(DisplayProblem({}, Environment({{"QT_QPA_PLATFORM", "minimal:enable_fonts"}})), "");
}

TEST_F(DisplayCheck, X11NeedsADisplayThatAnswers) {
    // With no QT_QPA_PLATFORM at all, the check treats the session as X11 and names the missing
    // DISPLAY.
    const QString unset = DisplayProblem({}, Environment({}));
    EXPECT_TRUE(unset.contains("DISPLAY")) << unset.toStdString();
    const QString dead = DisplayProblem({}, Environment({{"DISPLAY", deadDisplay_}}));
    EXPECT_TRUE(dead.contains(deadDisplay_)) << dead.toStdString();
}

TEST_F(DisplayCheck, QtsOwnOptionsComeBeforeTheEnvironment) {
    CommandLine offscreen;
    offscreen.platform = "offscreen";
    // The command line's platform wins over QT_QPA_PLATFORM, and its display over DISPLAY.
    EXPECT_EQ(DisplayProblem(offscreen, Environment({{"QT_QPA_PLATFORM", "xcb"}})), "");
    CommandLine display;
    display.display = deadDisplay_;
    const QString problem = DisplayProblem(display, Environment({{"DISPLAY", ":0"}}));
    EXPECT_TRUE(problem.contains(deadDisplay_)) << problem.toStdString();
}

TEST_F(DisplayCheck, WaylandNeedsItsSocket) {
    // The runtime folder exists but is still empty here, so the reason names the socket file.
    const QString missing = DisplayProblem(
        {}, Environment({{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", runtime_.path()}}));
    EXPECT_TRUE(missing.contains("wayland-0")) << missing.toStdString();
    const QString runtime = FakeWaylandSocket();
    EXPECT_EQ(DisplayProblem(
                  {}, Environment({{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", runtime}})),
              "");
}

TEST_F(DisplayCheck, AListPassesWhenOnePlatformCanBeReached) {
    const QString runtime = FakeWaylandSocket();
    // A ';'-separated list passes when one entry can be reached, here Wayland, whatever the order.
    EXPECT_EQ(DisplayProblem({}, Environment({{"QT_QPA_PLATFORM", "xcb;wayland"},
                                              {"DISPLAY", deadDisplay_},
                                              {"XDG_RUNTIME_DIR", runtime}})),
              "");
    // Neither: both reasons are told.
    const QString both = DisplayProblem(
        {}, Environment({{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", deadDisplay_}}));
    EXPECT_TRUE(both.contains("Wayland") && both.contains(deadDisplay_)) << both.toStdString();
}

}  // namespace
}  // namespace tumbix

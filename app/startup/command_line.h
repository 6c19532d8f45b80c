// The program's command line and the checks made before the first window: the options and the
// display.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tumbix {

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, ExportGif, Error };
    Action action = Action::Run;
    QString error;     // for Error: what is wrong, in one line
    QString platform;  // Qt's -platform, when given
    QString display;   // Qt's -display, when given
    // For ExportGif: the record, the GIF to write, and its zoom and speed.
    QString record;
    QString gif;
    int zoom = 1;
    int speed = 1;
    bool progress = false;  // --progress: tell how far the export has come
    // For Run: a record to replay once the window is up, a file or a link to the page that
    // carries one (ADDRESS#r=...); empty for none.
    QString open;
};

// Reads the arguments (the program's name first). Qt's own options (-platform NAME,
// -display NAME, -style NAME, ...) are let through for QApplication to take.
CommandLine ParseCommandLine(const QStringList& arguments);

QString UsageText();
QString VersionText();

// Whether the window system that Qt is going to use can be reached: an empty text when it
// can (or when that cannot be told beforehand), else why not. Qt ends the program when its
// platform cannot connect; this says so first, in words. `environment` is the program's.
QString DisplayProblem(const CommandLine& line, const QProcessEnvironment& environment);

// The program's arguments as Qt reads them.
QStringList ArgumentList(int argc, char** argv);

// Runs what the command line asks for before the application starts: prints the help or
// the version, or a wrong option, or the display problem, on the right stream. Returns the
// exit status to end with, or -1 when the game (or an export, which needs no display) is to
// start.
int RunCommandLine(int argc, char** argv);

// Installs Qt's Japanese translation of its own texts (file dialogs, standard buttons) from
// Qt's translations folder. False when it is not installed there.
bool InstallQtJapanese(QCoreApplication& app);

// What the application object learns first: the desktop entry that its windows belong to (the
// task bar's icon and name). The language of the texts, Qt's own included, is installed once
// the stored choice has been read (ui_language.h).
void PrepareApplication(QCoreApplication& app);

}  // namespace tumbix

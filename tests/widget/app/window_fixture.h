// The main window under test: a private configuration location, hand-written option files,
// canvas squares to compare with tile pictures, and a closer for modal boxes.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/sdl/sdl_loader.h"
#include "app/window/main_window.h"
#include "tests/support/fake_sound_player.h"

namespace tumbix::test {

// A new, empty configuration location used by every window created while it lives. Qt
// caches a parsed file by name, size and time, so every test takes a fresh one.
class TempConfig {
  public:
    TempConfig();
    ~TempConfig();
    TempConfig(const TempConfig&) = delete;
    TempConfig& operator=(const TempConfig&) = delete;
    QString FilePath() const;
    // Writes the file by hand, as a user with an editor would.
    void Write(const QByteArray& text) const;
    QByteArray Read() const;

  private:
    QTemporaryDir dir_;
    QByteArray previous_;  // the location before, put back at the end
};

// What a test window works with: a timer device of its own, the store in the test's
// configuration location, and a sound player that plays nothing and notes what it was asked.
struct TestServices {
    std::shared_ptr<FakeSoundPlayer::Log> sounds = std::make_shared<FakeSoundPlayer::Log>();
    // The per-user data folder: records and high scores go to a folder of the test's own.
    std::shared_ptr<QTemporaryDir> data = std::make_shared<QTemporaryDir>();
    // Opens another sound player instead of the one that notes (the real one, for a test that
    // listens to SDL's disk driver).
    std::function<std::unique_ptr<SoundPlayer>()> openSound;
    MainWindowServices Make() const;
};

// Creates the main window and shows it on the offscreen screen; its sound device and joystick
// are opened, as after the first frame.
std::unique_ptr<MainWindow> ShowWindow(const TestServices& services = {});

// Triggers a menu command by its name: Start, Stop, Pause, Exit, Settings, Help, About.
void Trigger(MainWindow& window, const char* command);

// Hands a tick to the window and waits until the step it starts has ended.
void TickToEnd(MainWindow& window);

// Starts a game whose fall period is so long that no tick arrives by itself: each test
// hands the ticks over when it wants them.
void StartWithoutTicks(MainWindow& window);

// The 16 x 16 square of the well canvas at cell (x, y), and of the preview canvas at
// column c (0 to 2) of row i.
QImage WellSquare(const MainWindow& window, int x, int y);
QImage PreviewSquare(const MainWindow& window, int c, int i);
// Tile picture k (0 blank ... 8 bomb) of a design, as a canvas holds it.
QImage Tile(int k, int design = 0);
bool IsBlack(const QImage& image);

QString Title(GameState state);

// Lays a column of alternating colours 4 and 5 (no three alike) from row `fromRow` down to
// the floor, in the board only: nothing is drawn.
void FillColumn(MainWindow& window, int x, int fromRow);

// From Playing: fills the spawn column below the falling piece and hands a tick over, so the
// piece lands in the top row and the next spawn fails. Returns the texts of the boxes shown,
// once the notice has been closed and the step has ended.
QStringList PlayToGameOver(MainWindow& window);

// Closes every modal window as soon as it is active, so that a test never waits for a hand
// that will not come: message boxes are accepted (their texts and sizes noted), other
// dialogs cancelled (their class names noted).
class ModalCloser : public QObject {
  public:
    ModalCloser();
    QStringList texts;
    QList<QSize> sizes;
    QStringList dialogs;

  private:
    void CloseActive();
    QTimer timer_;
};

}  // namespace tumbix::test

// A test main that puts everything the program could touch out of the user's way before
// the application starts: configuration, screen and sound device; and finds the SDL module
// of this build.
#define TUMBIX_WINDOW_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv) {                           \
        QTemporaryDir configHome;                               \
        qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8()); \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {   \
            qputenv("QT_QPA_PLATFORM", "offscreen");            \
        }                                                       \
        qputenv("SDL_AUDIODRIVER", "dummy");                    \
        tumbix::SetSdlModuleFile(TUMBIX_SDL_MODULE_FILE);       \
        QApplication app(argc, argv);                           \
        TestClass test;                                         \
        return QTest::qExec(&test, argc, argv);                 \
    }

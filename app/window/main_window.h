// MainWindow, the main window: the menus, the view the session draws on (the well, the preview,
// the counters) and the dialogs, on the window thread.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "app/input/input_router.h"
#include "app/picture/client_area.h"
#include "app/picture/tile_canvas.h"
#include "app/picture/tile_set.h"
#include "app/window/comfort_options.h"
#include "app/window/record_keeper.h"
#include "app/window/replay_bar.h"
#include "app/window/settings_menu.h"
#include "app/window/timer1_port.h"
#include "app/window/window_menus.h"
#include "app/window/window_placement.h"
#include "core/game.h"
#include "core/paint.h"
#include "core/settings_record.h"
#include "session/notice_guard.h"
#include "session/session.h"
#include "settings/settings_store.h"
#include "sound/sound_output.h"
#include "timer/periodic_timer.h"

class QAction;
class QMessageBox;
class QSystemTrayIcon;

namespace tumbix {

class HighScoreWindow;
class LiveTexts;
class JoystickPoller;

// What the window works with besides Qt: the program passes the real ones, tests their own.
struct MainWindowServices {
    // The device Timer1 ticks on.
    std::shared_ptr<TimerDevice> timerDevice;
    // Where the options and the window position are kept.
    std::unique_ptr<SettingsStore> store;
    // Opens the sound output; called once, when the first frame is on the screen.
    std::function<std::unique_ptr<SoundPlayer>()> openSound;
    // The per-user data folder: the game records and the high-score table.
    QString dataFolder;
};

// The system timer device, the user's store and SDL's sound output, which loads SDL in the
// background once asked to get ready (the player's first key or click) or at the first sound.
MainWindowServices SystemServices();

// The window is the session's front end: it draws and sounds what the session asks, hands Qt's
// events to the session with the time, and resumes the session from one timer. Its placement,
// its replay bar, its input and its records are classes of their own.
class MainWindow : public QWidget, private SessionView, private PaintSurface {
    Q_OBJECT
  public:
    // Runs the start-up steps: hooks the application's events, rolls the piece after next,
    // places the window and reads the options, loads the tiles and resets the board. The
    // sound device and the joystick open once the window has been shown (OpenDevices).
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // A tick of Timer1, handed over to the window thread.
    void Timer1Timer();
    // The window system asked for a repaint: rebuild both paint boxes from the game.
    void FormPaint();
    // Opens the sound output and the joystick, and follows joysticks plugged in and out from
    // then on (done shortly after the window is shown).
    void OpenDevices();
    // The application gained or lost activation.
    void ApplicationActivated(bool active);
    // Closes as Exit does, for a signal or the session's end: nothing is asked or shown, a
    // position that cannot be saved is told on stderr only.
    void CloseWithoutQuestions();
    // Draws the well, the preview and the counters zoom (1 to 4) times as big; kept for the
    // next start. The menu offers only the zooms whose window fits the screen.
    void SetZoom(int zoom) { placement_->SetZoom(zoom); }
    // The zoom the window is shown at.
    int Zoom() const { return placement_->Zoom(); }
    // The zoom the player chose and the store keeps (0 before any choice), which a smaller
    // screen may show smaller.
    int ChosenZoom() const { return comfort_.zoom; }
    // The zoom menu's choice for a zoom, 1 to 4.
    QAction* zoomAction(int zoom) const { return placement_->ZoomAction(zoom); }
    // The game's own key repeat instead of the desktop's, at this pace; kept for the next start.
    void SetKeyRepeat(bool own, int delayMs, int intervalMs) {
        settingsMenu_->SetKeyRepeat(own, delayMs, intervalMs);
    }
    // Draws each colour with a mark of its own (the symbol layer); kept for the next start.
    void SetSymbols(bool on) { settingsMenu_->SetSymbols(on); }
    bool Symbols() const { return comfort_.symbols; }
    // The level of every sound, 0 to 100 %; kept for the next start.
    void SetVolume(int percent) { settingsMenu_->SetVolume(percent); }
    int Volume() const { return comfort_.volume; }
    // The language of the texts: "" follows the desktop, else "ja" or "en"; every open window
    // shows it at once, and it is kept for the next start.
    void SetLanguage(const std::string& language) { settingsMenu_->SetLanguage(language); }
    // Opens the high-score table; marked: the rank of a game that just entered it.
    void ShowHighScores(std::optional<size_t> marked = std::nullopt);
    // Plays a record of the games folder back, at 1, 2 or 4 times its pace.
    void StartReplay(const QString& recordName, int speed);
    // Plays back a record from outside the games folder: a file (a path or a file: URL) or a
    // link to the page that carries one (ADDRESS#r=...). It is checked first: one that cannot
    // be read, or that does not replay to the end it states, is told with the reason in a
    // message box and not played.
    void OpenRecord(const QString& fileOrLink);
    // The address of the page that copied links open.
    const std::string& LinkSite() const { return linkSite_; }
    QWidget* replayBar() const { return replayBar_; }
    bool Replaying() const { return session_.Replaying(); }
    // One poll of the pad: the buttons the joystick rule reads go to the game as a joystick
    // message; bound buttons act as their actions as they go down.
    void PadInput(int32_t buttons, uint16_t x, uint16_t y) { router_->Pad(buttons, x, y); }
    // The file the game under way is recorded in (empty when none is).
    QString RecordPath() const { return records_.OpenPath(); }

    QAction* action(Command command) const { return actions_[static_cast<size_t>(command)]; }
    Game& game() { return session_.game(); }
    SettingsRecord& settings() { return session_.settings(); }
    PeriodicTimer& timer1() { return timer1_; }
    TileCanvas* wellCanvas() const { return area_.well; }
    TileCanvas* previewCanvas() const { return area_.preview; }
    QLineEdit* counterBox(Counter c) const { return area_.boxes[static_cast<size_t>(c)]; }
    QWidget* clientArea() const { return area_.area; }
    QWidget* counterPanel() const { return area_.panel; }
    // A landing, bomb or game over is waiting for a pause, a sound or the notice.
    bool InStep() const { return session_.InStep(); }

  signals:
    // A step of the game (a tick, a key, a command) has ended, and so has any input it held.
    void stepFinished();
    // The board was reset by a command (Start from Idle, Stop, the settings, the end of a
    // replay): the well is empty and the counters read zero.
    void boardReset();
    // A replay has ended, complete or stopped, on these counter texts (Score Keshi Kazu Rensa).
    void replayFinished(bool complete, const QString& counters);
    // The game asked for a sound effect, whether or not a device plays it: lets a test
    // follow the landings and erasures the game reports.
    void effectRequested(int effect, bool synchronous);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void FormClose();
    void BuildClientArea();
    void RunMenuCommand(Command command);
    // Greys the commands that cannot act in the current state, and offers the others.
    void UpdateCommandStates();
    // Lets the sound output get ready before the first sound is asked for.
    void PrepareSound();
    void PlayerInput(const InputMessage& message);
    void ShowAbout();
    void ShowHelp();

    // --- The session ---

    // The time as the session takes it.
    static Now NowTime() { return ClockNow(); }
    // Resumes the session when it says: the one timer of its waits and a replay's pace.
    void Arm(Wake wake);
    void ResumeSession();
    // Runs a modal dialog of the window's own; commands that arrive meanwhile wait for its end.
    void RunModal(const std::function<void()>& show);
    // Starts the replay of a record already read; recordName is empty for one from outside
    // the games folder.
    void BeginReplay(ReplayScript script, const QString& recordName, int speed);
    // The replay is over and its notice read (or it was stopped): back to the table.
    void LeaveReplay(bool complete);

    // SessionView
    void DrawTile(int32_t x, int32_t y, int32_t k) override;
    void DrawPreviewTile(int32_t i, int32_t k) override;
    void FitLayout(int32_t sizeX, int32_t sizeY) override;
    void SetCounterText(Counter counter, const std::string& text) override;
    void Flush() override;
    int32_t PlayEffect(SoundEffect effect, bool synchronous) override;
    void Beep(BeepKind kind) override;
    void ShowState(GameState state) override;
    void ShowGameOver() override;
    void DismissGameOver() override;
    void Minimise() override;
    void Centre() override;
    void RunCommand(int command) override;
    void StepEnded() override;
    void BoardCleared() override;
    void ReplayEnded(bool complete) override;
    void ReportError(const std::string& message) override;

    // PaintSurface
    void FillWellBlack() override;
    void FillPreviewBlack() override;

    std::unique_ptr<SettingsStore> store_;
    PeriodicTimer timer1_;
    Timer1Port timerPort_{timer1_};
    Session session_{*this, timerPort_};
    TileSet tiles_;

    LiveTexts* texts_ = nullptr;  // the window's texts, set again when the language changes
    ClientAreaWidgets area_;      // the well, the preview, the counters and the sunken box
    MenuActions actions_{};
    ComfortOptions comfort_;
    WindowPlacement* placement_ = nullptr;
    InputRouter* router_ = nullptr;
    ReplayBar* replayBar_ = nullptr;
    QString replayRecord_;  // the record a replay plays; empty for one from outside the folder
    std::string linkSite_;  // the page that links open, read once at start
    RecordKeeper records_;  // the record of the game under way and the high-score table
    QPointer<HighScoreWindow> highScores_;  // the one high-score table, while it is open
    QSystemTrayIcon* tray_ = nullptr;

    SoundOutput sound_;
    std::unique_ptr<JoystickPoller> joystick_;
    std::unique_ptr<SettingsMenu> settingsMenu_;  // what the settings menu's choices do

    // The one timer that resumes the session, and the notice it may wait for.
    QTimer resumeTimer_;
    QPointer<QMessageBox> notice_;

    std::atomic<bool> tickPosted_{false};
    bool closed_ = false;
    bool quietClose_ = false;  // no message box at the close: nobody is there to read it
    bool active_ = false;
};

}  // namespace tumbix

// MainWindow, the main window: the menu, the well, the preview, the counters, and the game's
// states, input and drawing on the window thread.
#pragma once

#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "app/input/key_bindings.h"
#include "app/input/key_repeater.h"
#include "app/input/keys_seen_down.h"
#include "app/picture/client_area.h"
#include "app/picture/tile_canvas.h"
#include "app/picture/tile_set.h"
#include "app/window/comfort_options.h"
#include "core/game.h"
#include "core/paint.h"
#include "core/rect.h"
#include "core/settings_record.h"
#include "records/high_scores.h"
#include "records/record_store.h"
#include "session/menu_rule.h"
#include "session/notice_guard.h"
#include "session/record_sink.h"
#include "session/session.h"
#include "settings/settings_store.h"
#include "sound/sound_player.h"
#include "timer/periodic_timer.h"
#include "widgets/sunken_box.h"

class QAction;
class QActionGroup;
class QComboBox;
class QToolButton;
class QMenuBar;
class QMessageBox;
class QSystemTrayIcon;
class QMenu;

namespace tumbix {

class KeyBindingDialog;
class EtchedPanel;
class HighScoreWindow;
class LiveTexts;
class JoystickPoller;
class SoundEffects;

// Timer1 as the game sees it.
class Timer1Port : public TimerPort {
  public:
    explicit Timer1Port(PeriodicTimer& timer) : timer_(timer) {}
    bool Enabled() const override { return timer_.Enabled(); }
    void SetEnabled(bool enabled) override { timer_.SetEnabled(enabled); }
    uint32_t Interval() const override { return timer_.Interval(); }
    void SetInterval(uint32_t milliseconds) override { timer_.SetInterval(milliseconds); }
    uint32_t MaxPeriod() const override { return timer_.DeviceMaxPeriod(); }

  private:
    PeriodicTimer& timer_;
};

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

// The menu commands, as the session's menu rule numbers them.
using Command = MenuCommand;
// Tasks of the window's own that wait, as commands do, for a step or a dialog to end; numbered
// apart from the commands, as the session hands both back.
inline constexpr int kTaskChooseVolume = 100;
inline constexpr int kTaskRepaint = 101;
inline constexpr int kTaskBindKeys = 102;
// The game's own repeat tells a held bound key by its action code above this, apart from the
// table's virtual keys.
inline constexpr int32_t kBoundRepeatBase = 0x10000;

// The window is the session's front end: it draws and sounds what the session asks, turns Qt's
// events into session calls with the time, and resumes the session from one timer.
class MainWindow : public QWidget, private SessionView, private RecordSink, private PaintSurface {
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
    void SetZoom(int zoom);
    // The zoom the window is shown at.
    int Zoom() const { return zoom_; }
    // The zoom the player chose and the store keeps (0 before any choice), which a smaller
    // screen may show smaller.
    int ChosenZoom() const { return comfort_.zoom; }
    // The zoom menu's choice for a zoom, 1 to 4.
    QAction* zoomAction(int zoom) const { return zoomActions_[static_cast<size_t>(zoom - 1)]; }
    // The game's own key repeat instead of the desktop's, at this pace; kept for the next start.
    void SetKeyRepeat(bool own, int delayMs, int intervalMs);
    // Draws each colour with a mark of its own (the symbol layer); kept for the next start.
    void SetSymbols(bool on);
    bool Symbols() const { return comfort_.symbols; }
    // The level of every sound, 0 to 100 %; kept for the next start.
    void SetVolume(int percent);
    int Volume() const { return comfort_.volume; }
    // The language of the texts: "" follows the desktop, else "ja" or "en"; every open window
    // shows it at once, and it is kept for the next start.
    void SetLanguage(const std::string& language);
    // Opens the high-score table; marked: the rank of a game that just entered it.
    void ShowHighScores(std::optional<size_t> marked = std::nullopt);
    // Plays a record of the games folder back, at 1, 2 or 4 times its pace.
    void StartReplay(const QString& recordName, int speed);
    QWidget* replayBar() const { return replayBar_; }
    bool Replaying() const { return session_.Replaying(); }
    // The file the game under way is recorded in (empty when none is).
    // One poll of the pad: the buttons the joystick rule reads go to the game as a joystick
    // message; bound buttons act as their actions as they go down.
    void PadInput(int32_t buttons, uint16_t x, uint16_t y);
    QString RecordPath() const { return recordFile_.isOpen() ? recordPath_ : QString(); }

    QAction* action(Command command) const { return actions_[static_cast<size_t>(command)]; }
    Game& game() { return session_.game(); }
    SettingsRecord& settings() { return session_.settings(); }
    PeriodicTimer& timer1() { return timer1_; }
    TileCanvas* wellCanvas() const { return area_.well; }
    TileCanvas* previewCanvas() const { return area_.preview; }
    QLineEdit* counterBox(Counter c) const { return area_.boxes[static_cast<size_t>(c)]; }
    QWidget* clientArea() const { return area_.area; }
    QWidget* counterPanel() const;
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
    void BuildMenu(QMenuBar* menuBar);
    void BuildClientArea();
    void BuildTrayMenu();
    void PlaceWindow();
    void SettlePlacement();
    // Moves the whole frame the least distance that puts it on the available area of its
    // screen (soon, once the window system has caught up with the last change).
    void KeepOnScreenSoon();
    void KeepOnScreen();
    // Places the client area's controls for the well's size at the zoom.
    void PlaceControls();
    // Shows the window at a zoom, the stored choice untouched.
    void ShowZoom(int zoom);
    // Shows the chosen zoom, or the largest that fits the window's screen when it does not.
    void FitZoomToScreen();
    // Greys the zooms whose window does not fit the screen, and checks the one shown.
    void UpdateZoomChoices();
    // The window's size at each zoom, for the well of this size.
    ZoomedWindow ZoomExtent(Point wellSize) const;
    // The area the window may cover: the available area of the screen it is on.
    QRect AvailableArea() const;
    void BuildComfortMenu(QMenu* menu);
    // Escape, or a key whose stored action is Escape's: pause and minimise.
    bool IsBossKey(int32_t vk) const;
    // The key went to the main window itself, with no menu, popup or dialog open over it.
    bool NothingOverTheWindow(const QObject* receiver) const;
    // The sound level dialog: the level is heard as it is tried, and Cancel takes it back.
    void ChooseVolume();
    void BuildLanguageMenu(QMenu* menu);
    // Whether a key's action is one the game's own repeat repeats: a move or a one-row drop.
    bool Repeatable(int32_t vk) const;
    static bool Repeatable(KeyAction action);
    // The player's own keys: the menu's shortcuts follow them.
    void ApplyBindings();
    // The key-binding dialog; what it sets acts at once and is stored.
    void ChooseBindings();
    // A key or pad button bound to a play action went down (or up, for the game's repeat).
    void BoundPlayInput(BindableAction action, bool press, bool autoRepeat, bool ownRepeat);
    void RunMenuCommand(Command command);
    // Greys the commands that cannot act in the current state, and offers the others.
    void UpdateCommandStates();
    void AppMessage(QObject* receiver, QEvent* event);
    // Lets the sound output get ready before the first sound is asked for.
    void PrepareSound();
    void PlayerInput(const InputMessage& message);
    void ShowAbout();
    void ShowHelp();
    void RunSettings();

    // --- The session ---

    // The time as the session takes it.
    static Now NowTime();
    // Resumes the session when it says: the one timer of its waits and a replay's pace.
    void Arm(Wake wake);
    void ResumeSession();
    // Runs a modal dialog of the window's own; commands that arrive meanwhile wait for its end.
    void RunModal(const std::function<void()>& show);
    // The bar of a replay's controls: pause, step back and forth by landing, pace, end. Shown
    // above the well only while a replay runs, so that the window is as specified otherwise.
    void BuildReplayBar();
    // A key on the main window during a replay: P, Right, Left, 1, 2, 4, S, Escape.
    bool ReplayKey(int qtKey);
    void PauseReplay(bool paused);
    // The bar and the title show whether the replay is paused.
    void ShowReplayPause();
    void StepReplay(int direction);
    void SetReplaySpeed(int speed);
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

    // RecordSink: the record of the game under way is a file of the games folder.
    std::optional<std::string> Open() override;
    void Append(std::string_view text, bool flush) override;
    std::string LocalTime() override;
    std::string Bindings() override;
    void Close(const GameSummary& summary, std::string_view how) override;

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
    std::array<QAction*, 8> actions_{};
    ComfortOptions comfort_;
    int zoom_ = 1;  // the zoom shown
    std::array<QAction*, 4> zoomActions_{};
    KeyRepeater* repeater_ = nullptr;
    Point wellSize_{8, 25};  // in cells, as the last board reset fitted the layout
    QMenu* trayMenu_ = nullptr;
    QPointer<HighScoreWindow> highScores_;  // the one high-score table, while it is open
    QSystemTrayIcon* tray_ = nullptr;

    std::function<std::unique_ptr<SoundPlayer>()> openSound_;
    std::unique_ptr<SoundPlayer> player_;
    std::unique_ptr<SoundEffects> effects_;
    std::unique_ptr<JoystickPoller> joystick_;

    // The one timer that resumes the session, and the notice it may wait for.
    QTimer resumeTimer_;
    bool soundPrepared_ = false;
    QPointer<QMessageBox> notice_;

    // A replay's controls and what it replays.
    QWidget* replayBar_ = nullptr;
    QToolButton* replayPause_ = nullptr;
    QToolButton* replayBack_ = nullptr;
    QToolButton* replayForward_ = nullptr;
    QComboBox* replaySpeed_ = nullptr;
    QString replayRecord_;

    // The record of the game under way.
    RecordStore records_;
    QFile recordFile_;
    QString recordPath_;  // the open record's path (a file opened by descriptor has no name)
    bool recordWriteFailed_ = false;
    KeysSeenDown keysSeen_;
    KeyBindings bindings_;
    KeysSeenDown boundKeysSeen_;  // by the bound key's Qt code
    int32_t padButtonsDown_ = 0;
    QPointer<KeyBindingDialog> bindingDialog_;  // while it is open: it captures pad buttons
    QDateTime recordStarted_;

    std::atomic<bool> tickPosted_{false};
    bool closed_ = false;
    bool quietClose_ = false;  // no message box at the close: nobody is there to read it
    bool active_ = false;
    bool keepOnScreenPending_ = true;  // a frame check is due: at start, after a fit
    bool zoomFitsFrame_ = false;       // the zoom shown was fitted with the window's frame
    // Where the window's frame was placed at start, until the window manager's frame is known.
    std::optional<QPoint> placedAt_;
};

}  // namespace tumbix

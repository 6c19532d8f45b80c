// MainWindow, the main window: the menu, the well, the preview, the counters, and the game's
// states, input and drawing on the window thread.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "app/tile_canvas.h"
#include "app/tile_set.h"
#include "components/periodic_timer.h"
#include "core/game.h"
#include "core/paint.h"
#include "settings/settings_record.h"

class QMenuBar;
class QSystemTrayIcon;
class QMenu;

namespace tumbix {

class JoystickPoller;
class SettingsStore;
class SoundEffects;
class SoundPlayer;
class EtchedPanel;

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

class MainWindow : public QWidget, private GameHost, private PaintSurface {
    Q_OBJECT
  public:
    // Runs the start-up steps: hooks the application's events, rolls the piece after next,
    // places the window and reads the options, loads the tiles and resets the board. The
    // sound device and the joystick open once the window has been shown.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Menu commands.
    void GameGameClick();
    void GameStopClick();
    void GamePauseClick();
    void Exit1Click();
    void MemuSetupClick(QAction* sender);

    // The application gained or lost activation.
    void AppOnActivate();
    void AppOnDeactivate();

    // A tick of Timer1, handed over to the window thread.
    void Timer1Timer();
    // The window system asked for a repaint: rebuild both paint boxes from the game.
    void FormPaint();
    // Opens the sound device and the joystick (done shortly after the window is shown).
    void OpenDevices();

    Game& game() { return game_; }
    SettingsRecord& settings() { return settings_; }
    PeriodicTimer& timer1() { return timer1_; }
    TileCanvas* wellCanvas() const { return wellCanvas_; }
    TileCanvas* previewCanvas() const { return previewCanvas_; }
    QLineEdit* counterBox(Counter c) const { return counterBoxes_[static_cast<size_t>(c)]; }
    QWidget* clientArea() const { return clientArea_; }
    QAction* action(const char* name) const;
    bool StepRunning() const { return stepRunning_; }

  signals:
    // A step that a tick started has ended and the input that arrived meanwhile is gone.
    void tickStepFinished();
    // The game asked for sound effect 1-3, whether or not a device plays it: lets a test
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
    void AppMessage(QObject* receiver, QEvent* event);
    void DropInputOfTickStep();
    void FlushDrawing();
    void ShowAbout();
    void ShowHelp();
    void RunSettings();
    // Runs fn; an error no handler deals with is shown in a box and play goes on.
    void Guarded(const std::function<void()>& fn);

    // GameHost
    void DrawTile(int32_t x, int32_t y, int32_t k) override;
    void DrawPreviewTile(int32_t i, int32_t k) override;
    void FitLayout(int32_t sizeX, int32_t sizeY) override;
    void SetCounterText(Counter counter, const std::string& text) override;
    void Pause(int32_t ms) override;
    void PlayEffect(int effect, bool synchronous) override;
    void Beep(BeepKind kind) override;
    void ShowState(GameState state) override;
    void ShowGameOver() override;
    void Minimise() override;
    void Centre() override;
    uint32_t ClockMs() override;

    // PaintSurface
    void FillWellBlack() override;
    void FillPreviewBlack() override;

    SettingsRecord settings_;
    PeriodicTimer timer1_;
    Timer1Port timerPort_{timer1_};
    Game game_{settings_, *this, timerPort_};
    TileSet tiles_;

    QWidget* clientArea_ = nullptr;
    QWidget* bevel_ = nullptr;
    TileCanvas* wellCanvas_ = nullptr;
    TileCanvas* previewCanvas_ = nullptr;
    EtchedPanel* counterPanel_ = nullptr;
    std::array<QLineEdit*, 4> counterBoxes_{};
    std::array<QLabel*, 4> counterLabels_{};
    QMenu* trayMenu_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;

    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<SoundPlayer> player_;
    std::unique_ptr<SoundEffects> effects_;
    std::unique_ptr<JoystickPoller> joystick_;

    std::atomic<bool> tickPosted_{false};
    bool stepRunning_ = false;    // a step that a tick started is being carried out
    bool stepHeld_ = false;       // ...and it held the thread: a pause, a sound, a notice
    bool droppingInput_ = false;  // input that arrived during that step is being let go
    bool closed_ = false;
    bool active_ = false;
    // Where the window's frame was placed at start, until the window manager's frame is known.
    std::optional<QPoint> placedAt_;
};

}  // namespace tumbix

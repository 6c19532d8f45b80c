// The main window's start-up, layout, menu and commands.
#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWindow>

#include "app/command_line.h"
#include "app/data_paths.h"
#include "app/gothic_font.h"
#include "app/help_window.h"
#include "app/high_score_window.h"
#include "app/joystick_poller.h"
#include "app/sdl_loader.h"
#include "app/window_title.h"
#include "components/box_placement.h"
#include "components/centered_message_box.h"
#include "components/etched_panel.h"
#include "core/layout.h"
#include "resources/string_table.h"
#include "resources/tiles/tile_images.h"
#include "settings/settings_dialog.h"
#include "settings/settings_store.h"
#include "sound/lazy_sound_player.h"
#include "sound/sound_effects.h"
#include "sound/sound_selection.h"

namespace tumbix {

namespace {

QString Str(int id) {
    return QString::fromUtf8(LoadStr(id).data(), static_cast<qsizetype>(LoadStr(id).size()));
}

// The menu as one table: where each command sits, its text and its shortcut. Plain data, so
// that nothing runs for it before main.
struct MenuEntry {
    Command command;
    int menu;  // 0 the game menu, 1 the settings menu
    const char* text;
    int shortcut;  // a Qt::Key, 0 for none
    bool separatorBefore;
};

constexpr MenuEntry kMenu[] = {
    {Command::Start, 0, "開始(&G)", Qt::Key_G, false},
    {Command::Stop, 0, "中止(&S)", Qt::Key_S, false},
    {Command::Pause, 0, "一時停止(&P)", Qt::Key_P, false},
    {Command::HighScores, 0, "ハイスコア(&H)...", 0, true},
    {Command::Exit, 0, "終了(&X)", 0, true},
    {Command::Settings, 1, "設定(&S)...", 0, false},
    {Command::Help, 1, "ヘルプ(&H)", Qt::Key_F1, true},
    {Command::About, 1, "バージョン情報(&A)...", 0, false},
};

}  // namespace

MainWindowServices SystemServices() {
    MainWindowServices services;
    services.timerDevice = SystemTimerDevice();
    services.store = std::make_unique<SettingsStore>();
    // SDL and the sound libraries load in the background once the player starts using the
    // window (see MainWindow::eventFilter), or at the first sound.
    services.openSound = [] { return std::make_unique<LazySoundPlayer>(&OpenSoundThroughSdl); };
    services.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return services;
}

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      store_(std::move(services.store)),
      timer1_(std::move(services.timerDevice)),
      comfort_(LoadComfortOptions(*store_)),
      openSound_(std::move(services.openSound)),
      records_(std::move(services.dataFolder)) {
    // Held keys repeat at the game's pace while the game takes them.
    repeater_ = new KeyRepeater(
        [this](int32_t vk) {
            if (game().State() != GameState::Playing || session_.Replaying() || closed_) {
                return false;
            }
            PlayerInput(InputMessage::Key(vk));
            return true;
        },
        this);
    repeater_->SetPace(comfort_.repeatDelayMs, comfort_.repeatIntervalMs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // only the board reset resizes it
    auto* menuBar = new QMenuBar(this);
    BuildMenu(menuBar);
    layout->setMenuBar(menuBar);
    BuildReplayBar();
    layout->addWidget(replayBar_);
    BuildClientArea();
    layout->addWidget(clientArea_);
    resumeTimer_.setSingleShot(true);
    resumeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&resumeTimer_, &QTimer::timeout, this, &MainWindow::ResumeSession);
    FormCreate();
}

MainWindow::~MainWindow() {
    quietClose_ = true;
    if (!closed_) {
        FormClose();
    }
    qApp->removeEventFilter(this);
}

void MainWindow::FormCreate() {
    // Every event the application takes from its queue passes AppMessage first.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                const bool active = state == Qt::ApplicationActive;
                if (active != active_) {
                    active_ = active;
                    ApplicationActivated(active);
                }
            });
    // A screen that goes away may take the window with it.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { KeepOnScreenSoon(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        // The session is ending: close as Exit does, so the position is saved.
        CloseWithoutQuestions();
    });

    timer1_.SetEnabled(false);
    timer1_.SetOnTimer([this](PeriodicTimer&, uint32_t) {
        // Only the window thread touches the game: hand the tick over, one at a time.
        if (!tickPosted_.exchange(true)) {
            QMetaObject::invokeMethod(this, &MainWindow::Timer1Timer, Qt::QueuedConnection);
        }
    });

    session_.SetRecordSink(this);
    session_.Initialise(NowTime());
    setWindowTitle(TitleText(game().State()));
    UpdateCommandStates();
    BuildTrayMenu();
    game().joystick().Calibrate(0, kJoystickAxisMax, 0, kJoystickAxisMax);

    PlaceWindow();
    LoadOptions(*store_, settings());
    ReplaceMissingSoundFiles(settings());

    tiles_.LoadPieceImages(DesignOfStored(settings().Bmp));
    game().ResetBoard();
    FitZoomToScreen();
}

void MainWindow::PlaceWindow() {
    // Centred by default, for the window's designed size: the default well plus the menu, at
    // the zoom it will be shown at there.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const ZoomedWindow designed = ZoomExtent({8, 25});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int z = ZoomToShow(comfort_.zoom, designed, area.width(), area.height());
    const Rect centred =
        CentredIn({screen.x(), screen.y(), screen.width(), screen.height()},
                  designed.clientWidth * z, designed.clientHeight * z + designed.fixedHeight);
    // Where the window system places windows itself (native Wayland), the stored place is
    // neither used nor overwritten with a position that cannot be known.
    if (!PlatformPlacesWindows(QGuiApplication::platformName())) {
        return;
    }
    const WindowPosition pos = ReadWindowPosition(*store_, centred.top, centred.left);
    placedAt_ = QPoint(pos.Left, pos.Top);
    move(*placedAt_);
}

void MainWindow::OpenDevices() {
    if (!player_ && openSound_) {
        player_ = openSound_();
        effects_ = std::make_unique<SoundEffects>(*player_);
    }
    if (!joystick_) {
        joystick_ =
            std::make_unique<JoystickPoller>([this](int32_t buttons, uint16_t x, uint16_t y) {
                PlayerInput(InputMessage::Joy(buttons, x, y));
            });
        // A joystick plays without a key or a click: the sound gets ready as one opens, at
        // start or plugged in later (SDL is loaded for it by then).
        connect(joystick_.get(), &JoystickPoller::Attached, this, &MainWindow::PrepareSound);
        joystick_->Open();
    }
}

void MainWindow::BuildMenu(QMenuBar* menuBar) {
    QMenu* menus[2] = {menuBar->addMenu("ゲーム(&G)"), menuBar->addMenu("設定等(&S)")};
    for (const MenuEntry& entry : kMenu) {
        QMenu* menu = menus[entry.menu];
        if (entry.separatorBefore) {
            menu->addSeparator();
        }
        QAction* action = menu->addAction(QString::fromUtf8(entry.text));
        action->setShortcut(QKeySequence(entry.shortcut));
        addAction(action);
        const Command command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] {
            // Exit is a close request: it is answered at once, the waiting step carried to
            // its end first, as the close box is.
            if (command == Command::Exit) {
                close();
                return;
            }
            Arm(session_.Command(static_cast<int>(command), NowTime()));
        });
        actions_[static_cast<size_t>(command)] = action;
        if (command == Command::Settings) {
            BuildComfortMenu(menu);
        }
    }
}

void MainWindow::BuildComfortMenu(QMenu* menu) {
    // Checkable choices, one of a group at a time, each acting through choose(value).
    const auto choices = [this](QMenu* submenu, const auto& values, int current,
                                const QString& format, auto choose) {
        auto* group = new QActionGroup(submenu);
        for (const int value : values) {
            QAction* action = submenu->addAction(format.arg(value));
            action->setCheckable(true);
            action->setChecked(value == current);
            group->addAction(action);
            connect(action, &QAction::triggered, this, [choose, value] { choose(value); });
        }
        return group;
    };
    QMenu* zoom = menu->addMenu(QStringLiteral("表示の大きさ(&Z)"));
    choices(zoom, kZooms, zoom_, QStringLiteral("%1倍"), [this](int z) { SetZoom(z); });
    // A greyed zoom says why it cannot be chosen.
    zoom->setToolTipsVisible(true);
    connect(zoom, &QMenu::aboutToShow, this, &MainWindow::UpdateZoomChoices);
    const QList<QAction*> zooms = zoom->actions();
    for (int i = 0; i < zooms.size(); ++i) {
        zooms[i]->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
        addAction(zooms[i]);
        zoomActions_[static_cast<size_t>(i)] = zooms[i];
    }

    QMenu* repeat = menu->addMenu(QStringLiteral("キーリピート(&R)"));
    auto* kind = new QActionGroup(repeat);
    for (const bool own : {false, true}) {
        QAction* action = repeat->addAction(own ? QStringLiteral("ゲームのリピート")
                                                : QStringLiteral("デスクトップのリピート"));
        action->setCheckable(true);
        action->setChecked(own == comfort_.ownRepeat);
        kind->addAction(action);
        connect(action, &QAction::triggered, this, [this, own] {
            SetKeyRepeat(own, comfort_.repeatDelayMs, comfort_.repeatIntervalMs);
        });
    }
    repeat->addSeparator();
    choices(repeat->addMenu(QStringLiteral("リピートまで(&D)")), kRepeatDelays,
            comfort_.repeatDelayMs, QStringLiteral("%1 ms"),
            [this](int ms) { SetKeyRepeat(comfort_.ownRepeat, ms, comfort_.repeatIntervalMs); });
    choices(repeat->addMenu(QStringLiteral("リピート間隔(&I)")), kRepeatIntervals,
            comfort_.repeatIntervalMs, QStringLiteral("%1 ms"),
            [this](int ms) { SetKeyRepeat(comfort_.ownRepeat, comfort_.repeatDelayMs, ms); });
}

void MainWindow::SetKeyRepeat(bool own, int delayMs, int intervalMs) {
    comfort_.ownRepeat = own;
    comfort_.repeatDelayMs = delayMs;
    comfort_.repeatIntervalMs = intervalMs;
    repeater_->ReleaseAll();
    repeater_->SetPace(delayMs, intervalMs);
    SaveComfortOptions(*store_, comfort_);
}

void MainWindow::BuildClientArea() {
    clientArea_ = new QWidget(this);
    clientArea_->setAutoFillBackground(true);
    QPalette palette = clientArea_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    clientArea_->setPalette(palette);

    wellCanvas_ = new TileCanvas(clientArea_);
    previewCanvas_ = new TileCanvas(clientArea_);
    previewCanvas_->SetBoxSize(48, 48, zoom_);

    counterPanel_ = new EtchedPanel(clientArea_);
    counterPanel_->setFont(GothicFont(17, false));
    const PanelLayout places = CounterPanelLayout();
    const char* labelTexts[4] = {"得点", "消し", "総数", "連鎖"};
    for (size_t i = 0; i < 4; ++i) {
        counterLabels_[i] = new QLabel(QString::fromUtf8(labelTexts[i]), counterPanel_);
        const Rect& l = places.label[i];
        counterLabels_[i]->setGeometry(l.left, l.top, l.width, l.height);
        auto* box = new QLineEdit(counterPanel_);
        box->setObjectName(CounterName(static_cast<Counter>(i)));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(GothicFont(15, true));
        box->setTextMargins(0, 0, 0, 0);
        box->setText(QString::fromStdString(game().counters().Text(static_cast<Counter>(i))));
        const Rect& c = places.counter[i];
        box->setGeometry(c.left, c.top, c.width, c.height);
        counterBoxes_[i] = box;
    }
    counterPanel_->setGeometry(0, 0, 73, 259);
    // The panel is disabled so its boxes can be neither focused nor edited; its texts stay
    // black on white, as a counter should read.
    QPalette panelPalette = counterPanel_->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        panelPalette.setColor(QPalette::Disabled, role, Qt::black);
    }
    panelPalette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    counterPanel_->setPalette(panelPalette);
    counterPanel_->setEnabled(false);

    // The lowered box around the client area, drawn over the edges of the well.
    bevel_ = new SunkenBox(clientArea_);
}

QWidget* MainWindow::counterPanel() const {
    return counterPanel_;
}

void MainWindow::BuildTrayMenu() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return;
    }
    trayMenu_ = new QMenu(this);
    trayMenu_->addSeparator();
    QAction* centre = trayMenu_->addAction("画面中央へ移動(&D)");
    connect(centre, &QAction::triggered, this, [this] {
        Arm(session_.Event(GameEvent{GameEvent::Kind::SysCommand, kSysCmdCentre}, NowTime()));
    });
    tray_ = new QSystemTrayIcon(QIcon(QPixmap::fromImage(LoadTileImage("APG"))), this);
    tray_->setToolTip(QString::fromUtf8(kApplicationTitle.data(), kApplicationTitle.size()));
    tray_->setContextMenu(trayMenu_);
    tray_->show();
}

void MainWindow::RunMenuCommand(Command command) {
    if (session_.Replaying()) {
        // A replay takes no input but its own: Stop ends it, Pause holds it; the window still
        // closes.
        if (command == Command::Stop) {
            Arm(session_.StopReplay(NowTime()));
        } else if (command == Command::Pause) {
            PauseReplay(!session_.ReplayPaused());
        } else if (command == Command::Exit) {
            close();
        }
        return;
    }
    switch (command) {
        case Command::Start: {
            const bool fresh = game().State() == GameState::Idle;
            if (fresh) {
                // A new game is played, not watched from under the table.
                if (highScores_) {
                    highScores_->close();
                }
                // The pointer goes to the right of the well, out of the player's way.
                QCursor::setPos(clientArea_->mapToGlobal(QPoint(wellCanvas_->width() + 8, 0)));
            }
            Arm(session_.Apply(GameEvent::Of(GameEvent::Kind::Start), NowTime()));
            break;
        }
        case Command::Stop:
            Arm(session_.Apply(GameEvent::Of(GameEvent::Kind::Stop), NowTime()));
            break;
        case Command::Pause:
            Arm(session_.Apply(GameEvent::Of(GameEvent::Kind::Pause), NowTime()));
            break;
        case Command::Exit:
            close();
            break;
        case Command::HighScores:
        case Command::Settings:
        case Command::Help:
        case Command::About:
            // These act only while no game runs.
            if (game().State() != GameState::Idle) {
                break;
            }
            if (command == Command::HighScores) {
                ShowHighScores();
            } else if (command == Command::Settings) {
                RunSettings();
            } else if (command == Command::Help) {
                ShowHelp();
            } else {
                ShowAbout();
            }
            break;
    }
}

void MainWindow::UpdateCommandStates() {
    // A replay takes Stop and Pause alone; the table, the settings, the help and the about box
    // wait for a game's end; Pause needs a game.
    const bool replaying = session_.Replaying();
    const bool idle = game().State() == GameState::Idle;
    for (const Command command :
         {Command::HighScores, Command::Settings, Command::Help, Command::About}) {
        action(command)->setEnabled(idle && !replaying);
    }
    action(Command::Start)->setEnabled(!replaying);
    action(Command::Pause)->setEnabled(replaying || !idle);
}

void MainWindow::ApplicationActivated(bool active) {
    if (!active) {
        repeater_->ReleaseAll();  // the keys' releases go to another program now
    }
    // A replay brings the recorded game's own activations: the session lets these go.
    Arm(session_.Event(
        GameEvent::Of(active ? GameEvent::Kind::Activate : GameEvent::Kind::Deactivate),
        NowTime()));
}

void MainWindow::ShowAbout() {
    if (settings().Sound) {
        Beep(BeepKind::Information);
    }
    // The table's text as it stands, then where the project lives.
    const QString text =
        Str(kStrAbout) + QStringLiteral("\r\n\r\n  ") + QStringLiteral(TUMBIX_HOME_URL);
    RunModal(
        [this, &text] { CenteredMessageDlg(this, text, MessageType::Custom, QMessageBox::Ok, 0); });
}

void MainWindow::ShowHelp() {
    // The help text from the current folder, else from the installed data folder; without
    // either nothing happens.
    const QString file = FindHelpFile();
    if (!file.isEmpty()) {
        HelpWindow::Open(file, this);
    }
}

void MainWindow::RunSettings() {
    SettingsDialogHooks hooks;
    hooks.LoadPieceImages = [this](int32_t design) {
        tiles_.LoadPieceImages(DesignOfStored(design));
    };
    hooks.WarningBeep = [this] { Beep(BeepKind::Warning); };
    hooks.ShowHelp = [this] { ShowHelp(); };
    // A new dialog each time, filled from the record.
    SettingsDialog dialog(settings(), *store_, std::move(hooks), this);
    RunModal([&dialog] { dialog.exec(); });
    // The board is reset after the settings, whichever way they were left: a new well size
    // takes effect here, and the empty well is drawn in the current design.
    game().ResetBoard();
    emit boardReset();
}

void MainWindow::CloseWithoutQuestions() {
    quietClose_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        FormClose();
    }
    event->accept();
}

void MainWindow::FormClose() {
    // A step that waits is carried to its end first, so the game is left whole; a replay
    // stops, and the record of a game under way ends as "exit".
    closed_ = true;
    session_.Close();
    resumeTimer_.stop();
    timer1_.SetEnabled(false);
    std::string failure;  // Top first, then Left; a store that cannot be used is forgotten
    if (PlatformPlacesWindows(QGuiApplication::platformName()) &&
        !SaveWindowPosition(*store_, y(), x(), &failure) && !failure.empty() && !quietClose_) {
        // The player closed the window: they are told there that the file was kept as it was.
        CenteredMessageDlg(
            this,
            QStringLiteral("設定を保存できませんでした\n%1").arg(QString::fromStdString(failure)),
            MessageType::Warning, QMessageBox::Ok, 0);
    }
    if (joystick_) {
        joystick_->Release();
    }
    if (tray_) {
        tray_->hide();
    }
}

}  // namespace tumbix

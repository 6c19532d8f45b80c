// The main window's start-up, layout, menu and commands.
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "app/data_paths.h"
#include "app/gothic_font.h"
#include "app/help_window.h"
#include "app/joystick_poller.h"
#include "components/centered_message_box.h"
#include "components/etched_panel.h"
#include "core/layout.h"
#include "resources/string_table.h"
#include "resources/tiles/tile_images.h"
#include "settings/settings_dialog.h"
#include "settings/settings_store.h"
#include "sound/sdl_sound_player.h"
#include "sound/sound_effects.h"
#include "sound/sound_selection.h"

namespace tumbix {

namespace {

QString Str(int id) {
    return QString::fromUtf8(LoadStr(id).data(), LoadStr(id).size());
}

}  // namespace

void MainWindow::Guarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        CenteredMessageDlg(this, QString::fromStdString(e.what()), MessageType::Error,
                           QMessageBox::Ok, 0);
    }
}

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName("TumbixM");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // only the board reset resizes it
    auto* menuBar = new QMenuBar(this);
    BuildMenu(menuBar);
    layout->setMenuBar(menuBar);
    BuildClientArea();
    layout->addWidget(clientArea_);
    FormCreate();
}

MainWindow::~MainWindow() {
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
                    Guarded([&] { active ? AppOnActivate() : AppOnDeactivate(); });
                }
            });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        // The session is ending: close as Exit does, so the position is saved.
        Exit1Click();
    });

    timer1_.SetEnabled(false);
    timer1_.SetOnTimer([this](PeriodicTimer&, uint32_t) {
        // Only the window thread touches the game: hand the tick over, one at a time.
        if (!tickPosted_.exchange(true)) {
            QMetaObject::invokeMethod(this, &MainWindow::Timer1Timer, Qt::QueuedConnection);
        }
    });

    game_.Initialise();
    setWindowTitle(QString::fromStdString(TitleText(game_.State())));
    BuildTrayMenu();
    game_.joystick().Calibrate(0, 65535, 0, 65535);

    store_ = std::make_unique<SettingsStore>();
    PlaceWindow();
    LoadOptions(*store_, settings_);
    ReplaceMissingSoundFiles(settings_);

    tiles_.LoadPieceImages(settings_.Bmp);
    game_.ResetBoard();
}

void MainWindow::PlaceWindow() {
    // Centred by default, for the window's designed size: the default well plus the menu.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const WindowLayout designed = LayoutFor(8, 25);
    auto* menuBar = findChild<QMenuBar*>();
    const QSize outer(designed.clientWidth,
                      designed.clientHeight + (menuBar ? menuBar->sizeHint().height() : 0));
    const WindowPosition pos = ReadWindowPosition(*store_, (screen.height() - outer.height()) / 2,
                                                  (screen.width() - outer.width()) / 2);
    placedAt_ = QPoint(pos.Left, pos.Top);
    move(*placedAt_);
}

void MainWindow::OpenDevices() {
    if (!player_) {
        player_ = CreateSdlSoundPlayer();
        effects_ = std::make_unique<SoundEffects>(*player_);
    }
    if (!joystick_) {
        joystick_ =
            std::make_unique<JoystickPoller>([this](int32_t buttons, uint16_t x, uint16_t y) {
                if (!stepRunning_ && !droppingInput_) {
                    Guarded([&] { game_.AppMessage(InputMessage::Joy(buttons, x, y)); });
                }
            });
        joystick_->Open();
    }
}

void MainWindow::BuildMenu(QMenuBar* menuBar) {
    QMenu* game = menuBar->addMenu("ゲーム(&G)");
    game->setObjectName("MenuGame");
    auto add = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& key) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        a->setShortcut(key);
        addAction(a);
        return a;
    };
    connect(add(game, "GameGame", "開始(&G)", Qt::Key_G), &QAction::triggered, this,
            [this] { Guarded([this] { GameGameClick(); }); });
    connect(add(game, "GameStop", "中止(&S)", Qt::Key_S), &QAction::triggered, this,
            [this] { Guarded([this] { GameStopClick(); }); });
    connect(add(game, "GamePause", "一時停止(&P)", Qt::Key_P), &QAction::triggered, this,
            [this] { Guarded([this] { GamePauseClick(); }); });
    game->addSeparator()->setObjectName("N2");
    connect(add(game, "Exit1", "終了(&X)", {}), &QAction::triggered, this,
            [this] { Exit1Click(); });

    QMenu* set = menuBar->addMenu("設定等(&S)");
    set->setObjectName("MenuSet");
    QAction* setup = add(set, "MemuSetup", "設定(&S)...", {});
    set->addSeparator()->setObjectName("N1");
    QAction* help = add(set, "MenuHelp", "ヘルプ(&H)", Qt::Key_F1);
    QAction* about = add(set, "MenuAbout", "バージョン情報(&A)...", {});
    for (QAction* a : {setup, help, about}) {
        connect(a, &QAction::triggered, this, [this, a] { Guarded([&] { MemuSetupClick(a); }); });
    }
}

QAction* MainWindow::action(const char* name) const {
    return findChild<QAction*>(name);
}

void MainWindow::BuildClientArea() {
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName("ClientArea");
    clientArea_->setAutoFillBackground(true);
    QPalette palette = clientArea_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    clientArea_->setPalette(palette);

    wellCanvas_ = new TileCanvas(clientArea_);
    wellCanvas_->setObjectName("wellCanvas_");
    previewCanvas_ = new TileCanvas(clientArea_);
    previewCanvas_->setObjectName("previewCanvas_");
    previewCanvas_->SetBoxSize(48, 48);

    counterPanel_ = new EtchedPanel(clientArea_);
    counterPanel_->setObjectName("counterPanel_");
    counterPanel_->setFont(GothicFont(17, false));
    const PanelLayout places = CounterPanelLayout();
    const char* labelTexts[4] = {"得点", "消し", "総数", "連鎖"};
    const char* boxNames[4] = {"Score", "Keshi", "Kazu", "Rensa"};
    for (int i = 0; i < 4; ++i) {
        counterLabels_[i] = new QLabel(QString::fromUtf8(labelTexts[i]), counterPanel_);
        const Rect& l = places.label[i];
        counterLabels_[i]->setGeometry(l.left, l.top, l.width, l.height);
        auto* box = new QLineEdit(counterPanel_);
        box->setObjectName(boxNames[i]);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(GothicFont(15, true));
        box->setTextMargins(0, 0, 0, 0);
        box->setText(QString::fromStdString(game_.counters().Text(static_cast<Counter>(i))));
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

    bevel_ = new QWidget(clientArea_);
    bevel_->setObjectName("bevel_");
    bevel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    bevel_->installEventFilter(this);  // paints the lowered frame over the client's edges
}

void MainWindow::BuildTrayMenu() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return;
    }
    trayMenu_ = new QMenu(this);
    trayMenu_->addSeparator();
    QAction* centre = trayMenu_->addAction("画面中央へ移動(&D)");
    centre->setObjectName("CentreCommand");
    connect(centre, &QAction::triggered, this, [this] {
        Guarded([this] { game_.AppMessage(InputMessage::SysCommand(kSysCmdCentre)); });
    });
    tray_ = new QSystemTrayIcon(QIcon(QPixmap::fromImage(LoadTileImage("APG"))), this);
    tray_->setToolTip(QString::fromUtf8(kApplicationTitle.data(), kApplicationTitle.size()));
    tray_->setContextMenu(trayMenu_);
    tray_->show();
}

void MainWindow::GameGameClick() {
    if (game_.State() == GameState::Idle) {
        // The pointer goes to the right of the well, out of the player's way.
        QCursor::setPos(clientArea_->mapToGlobal(QPoint(wellCanvas_->width() + 8, 0)));
    }
    game_.GameGameClick();
}

void MainWindow::GameStopClick() {
    game_.GameStopClick();
}

void MainWindow::GamePauseClick() {
    game_.GamePauseClick();
}

void MainWindow::Exit1Click() {
    close();
}

void MainWindow::AppOnActivate() {
    game_.AppOnActivate();
}

void MainWindow::AppOnDeactivate() {
    game_.AppOnDeactivate();
}

void MainWindow::MemuSetupClick(QAction* sender) {
    if (game_.State() != GameState::Idle) {
        return;
    }
    if (sender == action("MenuAbout")) {
        ShowAbout();
    } else if (sender == action("MenuHelp")) {
        ShowHelp();
    } else {
        RunSettings();
    }
}

void MainWindow::ShowAbout() {
    if (settings_.Sound) {
        Beep(BeepKind::Information);
    }
    CenteredMessageDlg(this, Str(kStrAbout), MessageType::Custom, QMessageBox::Ok, 0);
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
    hooks.LoadPieceImages = [this](int32_t design) { tiles_.LoadPieceImages(design); };
    hooks.WarningBeep = [this] { Beep(BeepKind::Warning); };
    hooks.ShowHelp = [this] { ShowHelp(); };
    // A new dialog each time, filled from the record; it frees itself once closed.
    auto* Setform = new SettingsDialog(settings_, *store_, std::move(hooks), this);
    Setform->exec();
    // The board is reset after the settings, whichever way they were left: a new well size
    // takes effect here, and the empty well is drawn in the current design.
    game_.ResetBoard();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        FormClose();
    }
    event->accept();
}

void MainWindow::FormClose() {
    closed_ = true;
    timer1_.SetEnabled(false);
    SaveWindowPosition(*store_, y(), x());  // a failure is swallowed; Top first, then Left
    if (joystick_) {
        joystick_->Release();
    }
    store_.reset();
    if (tray_) {
        tray_->hide();
    }
}

}  // namespace tumbix

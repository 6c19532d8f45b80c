// The main window's start-up, layout, menu and commands.
#include "app/window/main_window.h"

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
#include <algorithm>

#include "app/dialogs/help_window.h"
#include "app/dialogs/high_score_window.h"
#include "app/dialogs/key_binding_dialog.h"
#include "app/dialogs/volume_dialog.h"
#include "app/input/joystick_poller.h"
#include "app/picture/client_area.h"
#include "app/picture/gothic_font.h"
#include "app/sdl/sdl_loader.h"
#include "app/startup/command_line.h"
#include "app/startup/data_paths.h"
#include "app/startup/ui_language.h"
#include "app/window/live_texts.h"
#include "app/window/window_title.h"
#include "core/layout.h"
#include "resources/string_table.h"
#include "resources/tiles/tile_images.h"
#include "settings/settings_dialog.h"
#include "settings/settings_store.h"
#include "sound/lazy_sound_player.h"
#include "sound/sound_effects.h"
#include "sound/sound_selection.h"
#include "widgets/box_placement.h"
#include "widgets/centered_message_box.h"
#include "widgets/etched_panel.h"

namespace tumbix {

namespace {

// A string-table text in the UI's language.
QString Str(int id) {
    return QCoreApplication::translate(kStringTableContext, LoadStr(id).data());
}

// The menu as one table: where each command sits, its text and its shortcut. Plain data, so
// that nothing runs for it before main. Each text keeps its access key in every language.
struct MenuEntry {
    Command command;
    int menu;  // 0 the game menu, 1 the settings menu
    const char* text;
    int shortcut;  // a Qt::Key, 0 for none
    bool separatorBefore;
};

constexpr MenuEntry kMenu[] = {
    {Command::Start, 0, QT_TRANSLATE_NOOP("tumbix::MainWindow", "開始(&G)"), Qt::Key_G, false},
    {Command::Stop, 0, QT_TRANSLATE_NOOP("tumbix::MainWindow", "中止(&S)"), Qt::Key_S, false},
    {Command::Pause, 0, QT_TRANSLATE_NOOP("tumbix::MainWindow", "一時停止(&P)"), Qt::Key_P, false},
    {Command::HighScores, 0, QT_TRANSLATE_NOOP("tumbix::MainWindow", "ハイスコア(&H)..."), 0, true},
    {Command::Exit, 0, QT_TRANSLATE_NOOP("tumbix::MainWindow", "終了(&X)"), 0, true},
    {Command::Settings, 1, QT_TRANSLATE_NOOP("tumbix::MainWindow", "設定(&S)..."), 0, false},
    {Command::Help, 1, QT_TRANSLATE_NOOP("tumbix::MainWindow", "ヘルプ(&H)"), Qt::Key_F1, true},
    {Command::About, 1, QT_TRANSLATE_NOOP("tumbix::MainWindow", "バージョン情報(&A)..."), 0, false},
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
            PlayerInput(vk >= kBoundRepeatBase ? InputMessage::BoundKey(vk - kBoundRepeatBase)
                                               : InputMessage::Key(vk));
            return true;
        },
        this);
    repeater_->SetPace(comfort_.repeatDelayMs, comfort_.repeatIntervalMs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // only the board reset resizes it
    texts_ = new LiveTexts(this);
    auto* menuBar = new QMenuBar(this);
    std::vector<std::string> bindingProblems;
    bindings_ = LoadKeyBindings(*store_, &bindingProblems);
    for (const std::string& problem : bindingProblems) {
        std::fprintf(stderr, "tumbix: %s\n", problem.c_str());
    }
    BuildMenu(menuBar);
    ApplyBindings();
    layout->setMenuBar(menuBar);
    BuildReplayBar();
    layout->addWidget(replayBar_);
    BuildClientArea();
    layout->addWidget(area_.area);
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

    PlaceWindow();
    LoadOptions(*store_, settings());
    ReplaceMissingSoundFiles(settings());

    tiles_.LoadPieceImages(DesignOfStored(settings().Bmp), comfort_.symbols);
    session_.ResetBoard();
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
        player_->SetVolume(comfort_.volume);
        effects_ = std::make_unique<SoundEffects>(*player_);
    }
    if (!joystick_) {
        joystick_ = std::make_unique<JoystickPoller>(
            [this](int32_t buttons, uint16_t x, uint16_t y) { PadInput(buttons, x, y); });
        // A joystick plays without a key or a click: the sound gets ready as one opens, at
        // start or plugged in later (SDL is loaded for it by then).
        connect(joystick_.get(), &JoystickPoller::Attached, this, &MainWindow::PrepareSound);
        joystick_->Open();
    }
}

void MainWindow::BuildMenu(QMenuBar* menuBar) {
    QMenu* menus[2] = {menuBar->addMenu(QString()), menuBar->addMenu(QString())};
    texts_->Set([menus] {
        menus[0]->setTitle(tr("ゲーム(&G)"));
        menus[1]->setTitle(tr("設定等(&S)"));
    });
    for (const MenuEntry& entry : kMenu) {
        QMenu* menu = menus[entry.menu];
        if (entry.separatorBefore) {
            menu->addSeparator();
        }
        QAction* action = menu->addAction(QString());
        texts_->Set([action, text = entry.text] { action->setText(tr(text)); });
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
            BuildLanguageMenu(menu);
        }
    }
}

void MainWindow::BuildComfortMenu(QMenu* menu) {
    // Checkable choices, one of a group at a time, each acting through choose(value).
    const auto choices = [this](QMenu* submenu, const auto& values, int current, const char* format,
                                auto choose) {
        auto* group = new QActionGroup(submenu);
        for (const int value : values) {
            QAction* action = submenu->addAction(QString());
            texts_->Set([action, format, value] { action->setText(tr(format).arg(value)); });
            action->setCheckable(true);
            action->setChecked(value == current);
            group->addAction(action);
            connect(action, &QAction::triggered, this, [choose, value] { choose(value); });
        }
        return group;
    };
    QMenu* zoom = menu->addMenu(QString());
    texts_->Set([zoom] { zoom->setTitle(tr("表示の大きさ(&Z)")); });
    choices(zoom, kZooms, zoom_, QT_TR_NOOP("%1倍"), [this](int z) { SetZoom(z); });
    // A greyed zoom says why it cannot be chosen.
    zoom->setToolTipsVisible(true);
    connect(zoom, &QMenu::aboutToShow, this, &MainWindow::UpdateZoomChoices);
    const QList<QAction*> zooms = zoom->actions();
    for (int i = 0; i < zooms.size(); ++i) {
        zooms[i]->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
        addAction(zooms[i]);
        zoomActions_[static_cast<size_t>(i)] = zooms[i];
    }

    QMenu* repeat = menu->addMenu(QString());
    texts_->Set([repeat] { repeat->setTitle(tr("キーリピート(&R)")); });
    auto* kind = new QActionGroup(repeat);
    for (const bool own : {false, true}) {
        QAction* action = repeat->addAction(QString());
        texts_->Set([action, own] {
            action->setText(own ? tr("ゲームのリピート") : tr("デスクトップのリピート"));
        });
        action->setCheckable(true);
        action->setChecked(own == comfort_.ownRepeat);
        kind->addAction(action);
        connect(action, &QAction::triggered, this, [this, own] {
            SetKeyRepeat(own, comfort_.repeatDelayMs, comfort_.repeatIntervalMs);
        });
    }
    repeat->addSeparator();
    QMenu* delay = repeat->addMenu(QString());
    texts_->Set([delay] { delay->setTitle(tr("リピートまで(&D)")); });
    choices(delay, kRepeatDelays, comfort_.repeatDelayMs, QT_TR_NOOP("%1 ms"),
            [this](int ms) { SetKeyRepeat(comfort_.ownRepeat, ms, comfort_.repeatIntervalMs); });
    QMenu* interval = repeat->addMenu(QString());
    texts_->Set([interval] { interval->setTitle(tr("リピート間隔(&I)")); });
    choices(interval, kRepeatIntervals, comfort_.repeatIntervalMs, QT_TR_NOOP("%1 ms"),
            [this](int ms) { SetKeyRepeat(comfort_.ownRepeat, comfort_.repeatDelayMs, ms); });

    QAction* symbols = menu->addAction(QString());
    texts_->Set([symbols] { symbols->setText(tr("記号を表示(&M)")); });
    symbols->setObjectName(QStringLiteral("symbolsAction"));
    symbols->setCheckable(true);
    symbols->setChecked(comfort_.symbols);
    connect(symbols, &QAction::toggled, this, &MainWindow::SetSymbols);
    QAction* volume = menu->addAction(QString());
    texts_->Set([volume] { volume->setText(tr("音量(&V)...")); });
    volume->setObjectName(QStringLiteral("volumeAction"));
    connect(volume, &QAction::triggered, this, [this] {
        // A dialog of the window's own: it waits, as the settings do, for a step to end.
        Arm(session_.Command(kTaskChooseVolume, NowTime()));
    });
    QAction* bindings = menu->addAction(QString());
    texts_->Set([bindings] { bindings->setText(tr("キー割り当て(&K)...")); });
    bindings->setObjectName(QStringLiteral("bindingsAction"));
    connect(bindings, &QAction::triggered, this,
            [this] { Arm(session_.Command(kTaskBindKeys, NowTime())); });
}

void MainWindow::SetSymbols(bool on) {
    comfort_.symbols = on;
    tiles_.LoadPieceImages(DesignOfStored(settings().Bmp), on);
    SaveComfortOptions(*store_, comfort_);
    // The picture is rebuilt from the game between steps; a step that waits keeps its picture
    // until it ends.
    Arm(session_.Command(kTaskRepaint, NowTime()));
}

void MainWindow::SetVolume(int percent) {
    comfort_.volume = std::clamp(percent, kMinVolume, kMaxVolume);
    if (player_) {
        player_->SetVolume(comfort_.volume);
    }
    SaveComfortOptions(*store_, comfort_);
}

void MainWindow::ChooseVolume() {
    // Only a paused or idle game: the dialog takes the keys, and a falling piece would not wait.
    // The pause is the menu's own, so the record notes it as any other.
    if (game().State() == GameState::Playing && !Replaying()) {
        action(Command::Pause)->trigger();
    }
    const int before = comfort_.volume;
    VolumeDialog dialog(
        before,
        [this](int percent) {
            if (player_) {
                player_->SetVolume(percent);
                if (effects_ && settings().Sound) {
                    effects_->Play(settings(), SoundEffect::Erase);
                }
            }
        },
        this);
    bool accepted = false;
    RunModal([&] { accepted = dialog.exec() == QDialog::Accepted; });
    SetVolume(accepted ? dialog.Percent() : before);
}

void MainWindow::BuildLanguageMenu(QMenu* menu) {
    QMenu* languages = menu->addMenu(QString());
    texts_->Set([languages] { languages->setTitle(tr("言語(&L)")); });
    auto* group = new QActionGroup(languages);
    // Each language's own name, the same in every language, so that a player lost in a
    // language they cannot read finds theirs.
    const std::pair<std::string, const char*> choices[] = {
        {"", nullptr}, {"ja", "日本語(&J)"}, {"en", "&English"}};
    for (const auto& [language, name] : choices) {
        QAction* action = languages->addAction(QString::fromUtf8(name != nullptr ? name : ""));
        if (name == nullptr) {
            texts_->Set([action] { action->setText(tr("システムに従う(&S)")); });
            languages->addSeparator();
        }
        action->setCheckable(true);
        action->setChecked(language == comfort_.language);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, chosen = language] { SetLanguage(chosen); });
    }
}

void MainWindow::SetLanguage(const std::string& language) {
    comfort_.language = language;
    SaveComfortOptions(*store_, comfort_);
    const QString shown = ChosenLanguage(QString::fromStdString(language));
    if (shown != CurrentLanguage()) {
        InstallLanguage(shown);  // every open window sets its texts again
    }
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
    area_ = BuildClientAreaWidgets(new QWidget(this), zoom_);
    const char* labelTexts[4] = {QT_TR_NOOP("得点"), QT_TR_NOOP("消し"), QT_TR_NOOP("総数"),
                                 QT_TR_NOOP("連鎖")};
    for (size_t i = 0; i < 4; ++i) {
        QLabel* label = area_.labels[i];
        texts_->Set([label, text = labelTexts[i]] {
            // A translation longer than the designed box widens it to the right; the source
            // texts keep the designed size.
            const QString shown = tr(text);
            label->setText(shown);
            label->setMinimumWidth(shown == QString::fromUtf8(text)
                                       ? 0
                                       : label->fontMetrics().horizontalAdvance(shown));
        });
        const auto counter = static_cast<Counter>(i);
        area_.boxes[i]->setObjectName(CounterName(counter));
        area_.boxes[i]->setText(QString::fromStdString(game().counters().Text(counter)));
    }
}

QWidget* MainWindow::counterPanel() const {
    return area_.panel;
}

void MainWindow::BuildTrayMenu() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return;
    }
    trayMenu_ = new QMenu(this);
    trayMenu_->addSeparator();
    QAction* centre = trayMenu_->addAction(QString());
    texts_->Set([centre] { centre->setText(tr("画面中央へ移動(&D)")); });
    connect(centre, &QAction::triggered, this, [this] {
        Arm(session_.Event(GameEvent{GameEvent::Kind::SysCommand, kSysCmdCentre}, NowTime()));
    });
    tray_ = new QSystemTrayIcon(QIcon(QPixmap::fromImage(LoadTileImage("APG"))), this);
    tray_->setToolTip(QString::fromUtf8(kApplicationTitle.data(), kApplicationTitle.size()));
    tray_->setContextMenu(trayMenu_);
    tray_->show();
}

void MainWindow::RunMenuCommand(Command command) {
    // A fresh start: the window's own part comes before the game's.
    if (command == Command::Start && EffectOf(command, session_) == MenuEffect::GameEvent &&
        game().State() == GameState::Idle) {
        // A new game is played, not watched from under the table.
        if (highScores_) {
            highScores_->close();
        }
        // The pointer goes to the right of the well, out of the player's way.
        QCursor::setPos(area_.area->mapToGlobal(QPoint(area_.well->width() + 8, 0)));
    }
    const MenuOutcome outcome = tumbix::RunMenuCommand(session_, command, NowTime());
    switch (outcome.effect) {
        case MenuEffect::GameEvent:
        case MenuEffect::StopReplay:
            Arm(outcome.wake);
            break;
        case MenuEffect::PauseReplay:
            Arm(outcome.wake);
            ShowReplayPause();
            break;
        case MenuEffect::Close:
            close();
            break;
        case MenuEffect::OpenDialog:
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
        case MenuEffect::None:
            break;
    }
}

void MainWindow::UpdateCommandStates() {
    for (const Command command : kMenuCommands) {
        action(command)->setEnabled(Offered(command, session_));
    }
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
        tiles_.LoadPieceImages(DesignOfStored(design), comfort_.symbols);
    };
    hooks.WarningBeep = [this] { Beep(BeepKind::Warning); };
    hooks.ShowHelp = [this] { ShowHelp(); };
    // A new dialog each time, filled from the record.
    SettingsDialog dialog(settings(), *store_, std::move(hooks), this);
    RunModal([&dialog] { dialog.exec(); });
    // The board is reset after the settings, whichever way they were left: a new well size
    // takes effect here, and the empty well is drawn in the current design.
    session_.ResetBoard();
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
            this, tr("設定を保存できませんでした\n%1").arg(QString::fromStdString(failure)),
            MessageType::Warning, QMessageBox::Ok, 0);
    }
    if (joystick_) {
        joystick_->Release();
    }
    if (tray_) {
        tray_->hide();
    }
}

namespace {

// The menu's commands that the player may bind, and their actions.
constexpr std::pair<Command, BindableAction> kBindableCommands[] = {
    {Command::Start, BindableAction::Start},
    {Command::Stop, BindableAction::Stop},
    {Command::Pause, BindableAction::Pause},
};

}  // namespace

void MainWindow::ApplyBindings() {
    for (const auto& [command, bindable] : kBindableCommands) {
        action(command)->setShortcuts(MenuShortcuts(bindable, bindings_, settings()));
    }
    // A key held now may mean something else once it comes up.
    repeater_->ReleaseAll();
}

void MainWindow::ChooseBindings() {
    // As the sound level: the dialog takes the keys, so a game under way waits paused.
    if (game().State() == GameState::Playing && !Replaying()) {
        action(Command::Pause)->trigger();
    }
    KeyBindingDialog dialog(bindings_, settings(), this);
    bindingDialog_ = &dialog;
    bool accepted = false;
    RunModal([&] { accepted = dialog.exec() == QDialog::Accepted; });
    bindingDialog_ = nullptr;
    if (!accepted || dialog.Result() == bindings_) {
        return;
    }
    try {
        SaveKeyBindings(*store_, dialog.Result());
    } catch (const RegistryError& error) {
        // The keys still act for this session; the player learns they will not be kept.
        RunModal([&] {
            CenteredMessageDlg(this,
                               tr("キー割り当てを保存できませんでした。\n%1")
                                   .arg(QString::fromStdString(error.what())),
                               MessageType::Error, QMessageBox::Ok, 0);
        });
    }
    bindings_ = dialog.Result();
    ApplyBindings();
}

void MainWindow::BoundPlayInput(BindableAction bound, bool press, bool autoRepeat, bool ownRepeat) {
    const int32_t code = ActionCodeOf(bound);
    if (ownRepeat && Repeatable(ActionFromCode(code))) {
        if (autoRepeat) {
            return;
        }
        if (press) {
            repeater_->Pressed(kBoundRepeatBase + code);
        } else {
            repeater_->Released(kBoundRepeatBase + code);
        }
    }
    if (press) {
        PlayerInput(InputMessage::BoundKey(code));
    }
}

void MainWindow::PadInput(int32_t buttons, uint16_t x, uint16_t y) {
    if (bindingDialog_) {
        bindingDialog_->PadButtons(buttons);
    }
    PlayerInput(InputMessage::Joy(RuleButtons(buttons, bindings_), x, y));
    const int32_t changed = buttons ^ padButtonsDown_;
    padButtonsDown_ = buttons;
    if (changed == 0 || closed_ || session_.Replaying()) {
        return;
    }
    for (int number = 1; number <= kMaxPadButtons; ++number) {
        const int32_t bit = 1 << (number - 1);
        if ((changed & bit) == 0) {
            continue;
        }
        const InputMeaning meaning = MeaningOf(BoundInput::Button(number), bindings_, settings());
        if (meaning.kind != InputMeaning::Kind::Bound) {
            continue;
        }
        const bool press = (buttons & bit) != 0;
        if (IsPlayAction(meaning.action)) {
            // A pad has no repeat of its own: a held button repeats at the game's pace.
            BoundPlayInput(meaning.action, press, false, true);
        } else if (press && QApplication::activeModalWidget() == nullptr &&
                   QApplication::activePopupWidget() == nullptr) {
            // As the menu's shortcut would, and only where it would.
            for (const auto& [command, bindable] : kBindableCommands) {
                if (bindable == meaning.action) {
                    action(command)->trigger();
                }
            }
        }
    }
}

}  // namespace tumbix

// The main window's start-up, layout, menu and commands.
#include "app/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenuBar>
#include <QMessageBox>
#include <QSessionManager>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWindow>

#include "app/dialogs/help_window.h"
#include "app/dialogs/high_score_window.h"
#include "app/input/joystick_poller.h"
#include "app/language/ui_language.h"
#include "app/window/online_site.h"
#include "app/window/window_title.h"
#include "resources/string_table.h"
#include "session/menu_rule.h"
#include "sound/sound_selection.h"
#include "widgets/centered_message_box.h"
#include "widgets/live_texts.h"

namespace tumbix {

namespace {

// A string-table text in the UI's language.
QString Str(int id) {
    return QCoreApplication::translate(kStringTableContext, LoadStr(id).data());
}

}  // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      store_(std::move(services.store)),
      timer1_(std::move(services.timerDevice)),
      comfort_(LoadComfortOptions(*store_)),
      records_(
          std::move(services.dataFolder), [this] { return BindingsText(router_->Bindings()); },
          [this](size_t rank) {
              // The notice of the game's end has been closed by now: the table follows it.
              if (!closed_) {
                  ShowHighScores(rank);
              }
          },
          this),
      sound_(std::move(services.openSound)) {
    linkSite_ = OnlineSite(*store_);
    SetCustomMessageTitle(QString::fromUtf8(kApplicationTitle.data(),
                                            static_cast<qsizetype>(kApplicationTitle.size())));
    InputRouter::Targets targets;
    targets.play = [this](const InputMessage& message) { PlayerInput(message); };
    targets.command = [this](BindableAction bound) { TriggerBound(actions_, bound); };
    targets.replayKey = [this](int qtKey) { replayBar_->Key(qtKey); };
    targets.notPlay = [this](const QObject* receiver) {
        return HelpWindow::Owns(receiver) || settingsMenu_->Binding(receiver);
    };
    router_ = new InputRouter(*this, session_, std::move(targets), *store_);
    SettingsMenu::Window forMenu;
    forMenu.parent = this;
    forMenu.runModal = [this](const std::function<void()>& show) { RunModal(show); };
    forMenu.task = [this](int task) { Arm(session_.Command(task, NowTime())); };
    forMenu.showHelp = [this] { ShowHelp(); };
    forMenu.resetBoard = [this] {
        session_.ResetBoard();
        emit boardReset();
    };
    settingsMenu_ = std::make_unique<SettingsMenu>(comfort_, *store_, session_, sound_, tiles_,
                                                   *router_, actions_, std::move(forMenu));
    placement_ = new WindowPlacement(*this, area_, comfort_, *store_);
    placement_->OnSaveFailed(
        [this](const std::string& failure) { settingsMenu_->TellSaveFailure(failure); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // only the board reset resizes it
    texts_ = new LiveTexts(this);
    auto* menuBar = new QMenuBar(this);
    MenuChoices choices;
    choices.command = [this](Command command) {
        // Exit is a close request: it is answered at once, the waiting step carried to its end
        // first, as the close box is.
        if (command == Command::Exit) {
            close();
        } else {
            Arm(session_.Command(static_cast<int>(command), NowTime()));
        }
    };
    settingsMenu_->Offer(choices);
    actions_ = BuildMenus(*this, menuBar, *texts_, comfort_, *placement_, std::move(choices));
    ApplyBindings(actions_, router_->Bindings(), settings());
    layout->setMenuBar(menuBar);
    ReplayBar::Window forBar;
    forBar.now = &MainWindow::NowTime;
    forBar.arm = [this](Wake wake) { Arm(wake); };
    forBar.redraw = [this] {
        FormPaint();
        for (size_t i = 0; i < 4; ++i) {
            const auto counter = static_cast<Counter>(i);
            SetCounterText(counter, game().counters().Text(counter));
        }
        Flush();
    };
    forBar.stop = [this] { RunMenuCommand(Command::Stop); };
    replayBar_ = new ReplayBar(session_, std::move(forBar), *texts_, this);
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
    // Every event the application takes from its queue passes the window's hook first.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                const bool active = state == Qt::ApplicationActive;
                if (active != active_) {
                    active_ = active;
                    ApplicationActivated(active);
                }
            });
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

    session_.SetRecordSink(&records_);
    records_.KeepDailyGamesOf(&session_);
    session_.Initialise(NowTime());
    setWindowTitle(TitleText(game().State()));
    UpdateCommandStates();
    tray_ = BuildTray(*this, *texts_, [this] {
        Arm(session_.Event(GameEvent{GameEvent::Kind::SysCommand, kSysCmdCentre}, NowTime()));
    });

    placement_->PlaceAtStart();
    LoadOptions(*store_, settings());
    ReplaceMissingSoundFiles(settings());

    tiles_.LoadPieceImages(DesignOfStored(settings().Bmp), comfort_.symbols);
    session_.ResetBoard();
    placement_->FitZoomToScreen();
}

void MainWindow::OpenDevices() {
    sound_.Open(comfort_.volume);
    if (!joystick_) {
        joystick_ = std::make_unique<JoystickPoller>(
            [this](int32_t buttons, uint16_t x, uint16_t y) { PadInput(buttons, x, y); });
        // A joystick plays without a key or a click: the sound gets ready as one opens, at
        // start or plugged in later (SDL is loaded for it by then).
        connect(joystick_.get(), &JoystickPoller::Attached, this, &MainWindow::PrepareSound);
        joystick_->Open();
    }
}

void MainWindow::BuildClientArea() {
    area_ = BuildClientAreaWidgets(new QWidget(this), placement_->Zoom());
    NameClientAreaWidgets(area_, *texts_);
    for (size_t i = 0; i < 4; ++i) {
        SetCounterText(static_cast<Counter>(i), game().counters().Text(static_cast<Counter>(i)));
    }
}

void MainWindow::RunMenuCommand(Command command) {
    // A fresh start: the window's own part comes before the game's.
    if ((command == Command::Start || command == Command::Daily) &&
        EffectOf(command, session_) == MenuEffect::GameEvent && game().State() == GameState::Idle) {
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
            replayBar_->ShowPause();
            break;
        case MenuEffect::Close:
            close();
            break;
        case MenuEffect::OpenDialog:
            if (command == Command::HighScores) {
                ShowHighScores();
            } else if (command == Command::Settings) {
                settingsMenu_->RunSettings();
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
        router_->ReleaseAll();  // the keys' releases go to another program now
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
    router_->Close();
    session_.Close();
    resumeTimer_.stop();
    timer1_.SetEnabled(false);
    std::string failure;
    if (!placement_->SavePlace(&failure) && !failure.empty() && !quietClose_) {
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

}  // namespace tumbix

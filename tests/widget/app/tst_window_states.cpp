// The main window's states through its menu: exact titles, which commands act in which
// state, the timer behind each state, and the commands that only act while no game runs.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include "app/dialogs/help_window.h"
#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

// Moves the game to a state the way a player would.
void Reach(MainWindow& window, GameState state) {
    // Playing and Paused both start a game without ticks, so the state cannot move on by itself
    // while the test looks at it.
    if (state != GameState::Idle) {
        StartWithoutTicks(window);
    }
    // Paused is reached through Pause from Playing, the way a player gets there.
    if (state == GameState::Paused) {
        Trigger(window, "Pause");
    }
}

}  // namespace

class TestWindowStates : public QObject {
    Q_OBJECT

  private slots:
    // Each test gets an empty configuration location, so no option stored by an earlier test
    // changes what the window starts with.
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void startsIdleWithNoTimer();
    void transitions_data();
    void transitions();
    void resumeKeepsTheGame();
    void deactivationPausesAndActivationDoesNotResume();
    void plainKeysAreShortcuts_data();
    void plainKeysAreShortcuts();
    void setupCommandsActOnlyInIdle_data();
    void setupCommandsActOnlyInIdle();
    void commandsThatCannotActAreGreyed_data();
    void commandsThatCannotActAreGreyed();
    void helpWithoutFileDoesNothing();
    void aboutShowsTheAboutText();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestWindowStates::startsIdleWithNoTimer() {
    auto window = ShowWindow();
    // Idle's title is the name followed by two spaces and no state word.
    QCOMPARE(window->windowTitle(), QString("Tumbix  "));
    // Idle holds no timer event: the timer is disabled and has no timer id registered.
    QVERIFY(!window->timer1().Enabled());
    QCOMPARE(window->timer1().TimerId(), 0u);
}

void TestWindowStates::transitions_data() {
    QTest::addColumn<GameState>("from");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("timerRuns");

    // Pause toggles: from Playing it pauses, from Paused it resumes, and in Idle it does nothing.
    // Start always ends in Playing, and Stop always in Idle.
    const QString idle = "Tumbix  ", play = "Tumbix  -Play-", pause = "Tumbix  -Pause-";
    QTest::newRow("start in Idle") << GameState::Idle << "Start" << play << true;
    QTest::newRow("start while playing") << GameState::Playing << "Start" << play << true;
    QTest::newRow("start while paused") << GameState::Paused << "Start" << play << true;
    QTest::newRow("stop in Idle") << GameState::Idle << "Stop" << idle << false;
    QTest::newRow("stop while playing") << GameState::Playing << "Stop" << idle << false;
    QTest::newRow("stop while paused") << GameState::Paused << "Stop" << idle << false;
    QTest::newRow("pause in Idle") << GameState::Idle << "Pause" << idle << false;
    QTest::newRow("pause while playing") << GameState::Playing << "Pause" << pause << false;
    QTest::newRow("pause while paused") << GameState::Paused << "Pause" << play << true;
}

void TestWindowStates::transitions() {
    QFETCH(GameState, from);
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(bool, timerRuns);

    auto window = ShowWindow();
    Reach(*window, from);
    // Confirms that Reach got to the starting state before the command is tried.
    QCOMPARE(window->windowTitle(), Title(from));
    Trigger(*window, command.toLatin1().constData());
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->timer1().Enabled(), timerRuns);
    // Idle and Paused hold no timer event at all, so the game costs nothing while it waits.
    QCOMPARE(window->timer1().TimerId() != 0, timerRuns);
}

void TestWindowStates::resumeKeepsTheGame() {
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    QTest::keyClick(window->windowHandle(), Qt::Key_Space);  // lands a piece: Kazu 00001
    // Position, current piece and fall interval are taken after the landing, so the checks below
    // tell a resumed game from a new one.
    const auto before = window->game().position();
    const auto piece = window->game().queue().current;
    const uint32_t interval = window->timer1().Interval();
    Trigger(*window, "Pause");
    // Start from Paused resumes the same game.
    Trigger(*window, "Start");
    QCOMPARE(window->windowTitle(), Title(GameState::Playing));
    QCOMPARE(window->counterBox(Counter::Kazu)->text(), QString("00001"));
    QCOMPARE(window->game().position().x, before.x);
    QCOMPARE(window->game().position().y, before.y);
    QVERIFY(window->game().queue().current == piece);
    // The long interval set by StartWithoutTicks survives, so resuming does not reset the fall
    // speed.
    QCOMPARE(window->timer1().Interval(), interval);
}

void TestWindowStates::deactivationPausesAndActivationDoesNotResume() {
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    // Losing activation acts as Pause would.
    window->ApplicationActivated(false);
    QCOMPARE(window->windowTitle(), Title(GameState::Paused));
    QVERIFY(!window->timer1().Enabled());
    // Getting activation back leaves the game paused with no timer id, so the player resumes by
    // hand.
    window->ApplicationActivated(true);
    QCOMPARE(window->windowTitle(), Title(GameState::Paused));
    QCOMPARE(window->timer1().TimerId(), 0u);
}

void TestWindowStates::plainKeysAreShortcuts_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<GameState>("from");
    QTest::addColumn<QString>("title");
    QTest::newRow("G starts") << Qt::Key_G << GameState::Idle << Title(GameState::Playing);
    QTest::newRow("P pauses") << Qt::Key_P << GameState::Playing << Title(GameState::Paused);
    QTest::newRow("S stops") << Qt::Key_S << GameState::Paused << Title(GameState::Idle);
}

void TestWindowStates::plainKeysAreShortcuts() {
    QFETCH(Qt::Key, key);
    QFETCH(GameState, from);
    QFETCH(QString, title);
    auto window = ShowWindow();
    // The window must be active for plain keys to reach its shortcuts. Waiting for that keeps a
    // key from going to no window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Reach(*window, from);
    QTest::keyClick(window->windowHandle(), key);
    QCOMPARE(window->windowTitle(), title);
}

void TestWindowStates::setupCommandsActOnlyInIdle_data() {
    QTest::addColumn<GameState>("state");
    QTest::addColumn<bool>("acts");
    QTest::newRow("Idle") << GameState::Idle << true;
    QTest::newRow("Playing") << GameState::Playing << false;
    QTest::newRow("Paused") << GameState::Paused << false;
}

void TestWindowStates::setupCommandsActOnlyInIdle() {
    QFETCH(GameState, state);
    QFETCH(bool, acts);

    // The help file is looked for in the current folder.
    QTemporaryDir folder;
    // The previous folder is kept so it can be put back before any check can end the test.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QFile help("Tumbix.txt");
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write("help");
    help.close();

    auto window = ShowWindow();
    Reach(*window, state);
    // Something on the board tells whether the settings command reset it.
    window->game().board().SetCell(0, 24, 3);
    // The closer notes and closes the About box and the settings dialog, so each trigger returns.
    ModalCloser closer;

    Trigger(*window, "Help");
    Trigger(*window, "About");
    Trigger(*window, "Settings");

    // Put back before the checks, because a failed QCOMPARE leaves the function at once.
    QDir::setCurrent(previous);
    // In Idle all three commands act: the help window opens with the file's text, About shows one
    // box, and the settings dialog opens and clears the board. In Playing and Paused none of them
    // acts, and the state stays.
    QCOMPARE(HelpWindow::Current() != nullptr, acts);
    if (acts) {
        QCOMPARE(HelpWindow::Current()->textView()->toPlainText(), QStringLiteral("help"));
    }
    QCOMPARE(closer.texts.size(), acts ? 1 : 0);
    QCOMPARE(closer.dialogs.size(), acts ? 1 : 0);
    QCOMPARE(window->game().board().GetCell(0, 24), acts ? 0 : 3);
    QCOMPARE(window->windowTitle(), Title(state));
}

void TestWindowStates::commandsThatCannotActAreGreyed_data() {
    // The commands offered, in their order: Start Stop Pause HighScores Exit Settings Help
    // About Daily.
    QTest::addColumn<GameState>("state");
    // Each command gets one character in enum order: its letter when enabled, '-' when greyed.
    QTest::addColumn<QString>("offered");
    QTest::newRow("Idle") << GameState::Idle << "SS-HXSHAD";
    QTest::newRow("Playing") << GameState::Playing << "SSP-X----";
    QTest::newRow("Paused") << GameState::Paused << "SSP-X----";
}

void TestWindowStates::commandsThatCannotActAreGreyed() {
    QFETCH(GameState, state);
    QFETCH(QString, offered);
    auto window = ShowWindow();
    const auto shown = [&window] {
        const char letters[] = "SSPHXSHAD";
        QString menu;
        // Casting 0 to 8 to Command means the enum's first nine values must be the commands
        // listed, in that order.
        for (int c = 0; c < 9; ++c) {
            menu += window->action(static_cast<Command>(c))->isEnabled() ? letters[c] : '-';
        }
        return menu;
    };
    Reach(*window, state);
    QCOMPARE(shown(), offered);
    // ...and offered again once the game is stopped.
    Trigger(*window, "Stop");
    // After Stop, the Idle pattern comes back whatever state the game was in.
    QCOMPARE(shown(), QString("SS-HXSHAD"));
}

void TestWindowStates::helpWithoutFileDoesNothing() {
    QTemporaryDir empty;
    const QString previous = QDir::currentPath();
    // An empty current folder holds no Tumbix.txt.
    QDir::setCurrent(empty.path());
    auto window = ShowWindow();
    Trigger(*window, "Help");
    QDir::setCurrent(previous);
    // No help window is open when the file is missing.
    QVERIFY(HelpWindow::Current() == nullptr);
}

void TestWindowStates::aboutShowsTheAboutText() {
    auto window = ShowWindow();
    ModalCloser closer;
    Trigger(*window, "About");
    QCOMPARE(closer.texts.size(), 1);
    QString text = closer.texts.front();
    text.remove('\r');  // the box shows the line breaks; whether it keeps the CR is its own
    // The version line leads, padded with spaces and followed by an empty line.
    QVERIFY2(text.startsWith("            Tumbix Ver 1.24\n\n"), qPrintable(text));
    // The string table's text whole, then the project's address on a line of its own.
    QVERIFY2(text.endsWith(
                 "\n\n  ご意見、ご感想をお聞かせください。\n\n  https://kelpor.invalid/tumbix"),
             qPrintable(text));
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowStates)
#include "tst_window_states.moc"

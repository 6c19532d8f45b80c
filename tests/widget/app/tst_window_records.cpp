// Records of games played in the window: written from Start to the game's end, checked by the
// simulator; the high-score table and its window; replays of records in the window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <sstream>

#include "app/high_score_window.h"
#include "tests/widget/app/window_fixture.h"
#include "tools/tumbix_sim/verify.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

QStringList Records(const TestServices& services) {
    return QDir(services.data->path() + "/games").entryList({"*.tsim"}, QDir::Files, QDir::Name);
}

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

sim::VerifyResult Verify(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return sim::VerifyRecord(in);
}

HighScoreWindow* ShownTable() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* table = qobject_cast<HighScoreWindow*>(w); table && table->isVisible()) {
            return table;
        }
    }
    return nullptr;
}

void CloseTables() {
    while (HighScoreWindow* table = ShownTable()) {
        table->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Drops pieces into a one-column well until the game is over; the notice is closed.
void DropToGameOver(MainWindow& window) {
    ModalCloser closer;
    for (int i = 0; i < 40 && window.game().State() == GameState::Playing; ++i) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!window.InStep(), 10000);
    }
    QTRY_VERIFY(window.game().State() == GameState::Idle && !window.InStep());
}

}  // namespace

class TestWindowRecords : public QObject {
    Q_OBJECT

  private slots:
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() {
        CloseTables();
        config_.reset();
    }

    void gameOverIsRecordedAndEntersTheTable();
    void stopAndExitEndTheRecordWithoutAnEntry_data();
    void stopAndExitEndTheRecordWithoutAnEntry();
    void replayEndsOnTheRecordedCounters();
    void replayTakesNoInputButStop();
    void brokenTableKeepsItsGoodRowsAndUnprovenRowsAreMarked();
    void twoGamesToGameOverLeaveOneTable();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestWindowRecords::gameOverIsRecordedAndEntersTheTable() {
    config_->Write("[Setup]\nSizeX=1\nSizeY=21\n");
    TestServices services;
    auto window = ShowWindow(services);
    Trigger(*window, "Start");
    QVERIFY(!window->RecordPath().isEmpty());
    DropToGameOver(*window);

    const QStringList records = Records(services);
    QCOMPARE(records.size(), 1);
    const QString path = services.data->path() + "/games/" + records[0];
    const QString text = ReadText(path);
    QVERIFY2(text.contains("\n# ended by game over"), qPrintable(text));
    const sim::VerifyResult result = Verify(path);
    QVERIFY2(result.status == 0, result.message.c_str());

    // The table holds the game and opens once the notice is closed, the game's row chosen.
    const QString table = ReadText(services.data->path() + "/highscores.txt");
    QVERIFY2(table.contains(records[0]), qPrintable(table));
    HighScoreWindow* shown = ShownTable();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->windowTitle(), QString("ハイスコア"));
    QCOMPARE(shown->table()->currentRow(), 0);
    QVERIFY(shown->table()->item(0, 1)->font().bold());
    QCOMPARE(shown->table()->item(0, 3)->text(), window->counterBox(Counter::Kazu)->text());
    QCOMPARE(shown->table()->item(0, 8)->text(), QString("済"));
}

void TestWindowRecords::stopAndExitEndTheRecordWithoutAnEntry_data() {
    QTest::addColumn<QString>("end");
    QTest::newRow("Stop") << "stop";
    QTest::newRow("Exit") << "exit";
}

void TestWindowRecords::stopAndExitEndTheRecordWithoutAnEntry() {
    QFETCH(QString, end);
    TestServices services;
    auto window = ShowWindow(services);
    Trigger(*window, "Start");
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_X, Qt::Key_Space}) {
        QTest::keyClick(window->windowHandle(), key);
        QTRY_VERIFY(!window->InStep());
    }
    TickToEnd(*window);
    Trigger(*window, end == "stop" ? "Stop" : "Exit");
    const QStringList records = Records(services);
    QCOMPARE(records.size(), 1);
    const QString path = services.data->path() + "/games/" + records[0];
    QVERIFY2(ReadText(path).contains("\n# ended by " + end), qPrintable(ReadText(path)));
    const sim::VerifyResult result = Verify(path);
    QVERIFY2(result.status == 0, result.message.c_str());
    QVERIFY(!QFile::exists(services.data->path() + "/highscores.txt"));
    QVERIFY(ShownTable() == nullptr);
}

void TestWindowRecords::replayEndsOnTheRecordedCounters() {
    config_->Write("[Setup]\nSizeX=1\nSizeY=21\nWait=20\n[Game]\nBomb=1\nLevel=10\n");
    TestServices services;
    auto window = ShowWindow(services);
    Trigger(*window, "Start");
    DropToGameOver(*window);
    const QString record = Records(services).value(0);
    const QString recorded = window->counterBox(Counter::Score)->text() + ' ' +
                             window->counterBox(Counter::Keshi)->text() + ' ' +
                             window->counterBox(Counter::Kazu)->text() + ' ' +
                             window->counterBox(Counter::Rensa)->text();
    CloseTables();
    // The player's own options meanwhile: the replay brings the recorded ones.
    window->settings().SizeX = 5;
    window->settings().Bomb = false;

    QSignalSpy finished(window.get(), &MainWindow::replayFinished);
    ModalCloser closer;  // the replayed game ends in its own notice
    window->StartReplay(record, 4);
    QVERIFY(window->Replaying());
    QCOMPARE(window->windowTitle(), QString("Tumbix  -Replay-"));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished[0][0].toBool(), true);
    QCOMPARE(finished[0][1].toString(), recorded);
    QCOMPARE(closer.texts, QStringList{"   GameOver!"});
    // Afterwards: as after Stop, in the player's own options.
    QVERIFY(!window->Replaying());
    QCOMPARE(window->windowTitle(), Title(GameState::Idle));
    QCOMPARE(window->counterBox(Counter::Kazu)->text(), QString("00000"));
    QCOMPARE(window->settings().SizeX, 5);
    QCOMPARE(window->game().board().SizeX(), 5);
    QCOMPARE(Records(services).size(), 1);  // a replay is not recorded again
}

void TestWindowRecords::replayTakesNoInputButStop() {
    TestServices services;
    auto window = ShowWindow(services);
    Trigger(*window, "Start");
    for (int i = 0; i < 6; ++i) {
        TickToEnd(*window);  // a slow game: a replay of it lasts long enough to be stopped
    }
    Trigger(*window, "Stop");

    QSignalSpy finished(window.get(), &MainWindow::replayFinished);
    window->StartReplay(Records(services).value(0), 1);
    QTRY_VERIFY(window->game().State() == GameState::Playing);
    const PiecePosition before = window->game().position();
    QTest::keyClick(window->windowHandle(), Qt::Key_Left);
    Trigger(*window, "Pause");
    QCOMPARE(window->game().position().x, before.x);
    QCOMPARE(window->windowTitle(), QString("Tumbix  -Replay-"));
    // The menu offers what a replay takes: Stop, and Exit.
    for (const Command command : {Command::Start, Command::Pause, Command::HighScores,
                                  Command::Settings, Command::Help, Command::About}) {
        QVERIFY(!window->action(command)->isEnabled());
    }
    QVERIFY(window->action(Command::Stop)->isEnabled());
    QVERIFY(window->action(Command::Exit)->isEnabled());
    Trigger(*window, "Stop");
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toBool(), false);
    QCOMPARE(window->windowTitle(), Title(GameState::Idle));
    QCOMPARE(Records(services).size(), 1);
}

void TestWindowRecords::brokenTableKeepsItsGoodRowsAndUnprovenRowsAreMarked() {
    TestServices services;
    const QString tablePath = services.data->path() + "/highscores.txt";
    {
        QFile table(tablePath);
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(
            "# hand-edited\n"
            "90000\t9\t9\t1\t8\t25\t1\t2026-01-02 03:04:05\tgone.tsim\n"
            "not a row at all\n"
            "12\tx\t9\t1\t8\t25\t1\t2026-01-02 03:04:05\tbad.tsim\n");
    }
    config_->Write("[Setup]\nSizeX=1\nSizeY=21\n");
    auto window = ShowWindow(services);
    Trigger(*window, "Start");
    DropToGameOver(*window);

    const QString table = ReadText(tablePath);
    QVERIFY2(table.contains("gone.tsim"), qPrintable(table));  // the good row is kept
    QVERIFY2(table.contains(Records(services).value(0)), qPrintable(table));
    QVERIFY2(!table.contains("not a row") && !table.contains("bad.tsim"), qPrintable(table));
    HighScoreWindow* shown = ShownTable();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->table()->item(0, 1)->text(), QString("90000"));
    QCOMPARE(shown->table()->item(0, 8)->text(), QString("未検証"));  // its record is missing
    QCOMPARE(shown->table()->item(1, 8)->text(), QString("済"));
    QCOMPARE(shown->table()->currentRow(), 1);  // the new game ranks second
}

void TestWindowRecords::twoGamesToGameOverLeaveOneTable() {
    config_->Write("[Setup]\nSizeX=1\nSizeY=21\n");
    TestServices services;
    auto window = ShowWindow(services);
    const auto tables = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            count += qobject_cast<HighScoreWindow*>(w) != nullptr && w->isVisible();
        }
        return count;
    };
    Trigger(*window, "Start");
    DropToGameOver(*window);
    QCOMPARE(tables(), 1);
    // A new game closes the table rather than running under it.
    Trigger(*window, "Start");
    QCOMPARE(tables(), 0);
    DropToGameOver(*window);
    QCOMPARE(tables(), 1);
    QCOMPARE(ShownTable()->table()->item(1, 1)->text().isEmpty(), false);  // both games

    // Asked again while it is open, the table is the same one, brought up to date.
    QPointer<HighScoreWindow> first = ShownTable();
    window->ShowHighScores(1);
    QCOMPARE(tables(), 1);
    QCOMPARE(ShownTable(), first.data());
    QCOMPARE(first->table()->currentRow(), 1);
    QVERIFY(first->table()->item(1, 1)->font().bold());
    QVERIFY(!first->table()->item(0, 1)->font().bold());
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowRecords)
#include "tst_window_records.moc"

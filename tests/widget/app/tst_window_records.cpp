// Records of games played in the window: written from Start to the game's end, checked by the
// simulator; the high-score table and its window; replays of records in the window.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "app/dialogs/high_score_window.h"
#include "app/dialogs/record_verification.h"
#include "session/verify.h"
#include "tests/support/small_disk.h"
#include "tests/widget/app/window_fixture.h"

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

VerifyResult Verify(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return VerifyRecord(in);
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

// Drops pieces into a one-column well until the game is over; the notice and every box after
// it are closed; boxes, when given, takes their texts.
void DropToGameOver(MainWindow& window, QStringList* boxes = nullptr) {
    ModalCloser closer;
    for (int i = 0; i < 40 && window.game().State() == GameState::Playing; ++i) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!window.InStep(), 10000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(window.game().State() == GameState::Idle && !window.InStep(), 5000);
    QTest::qWait(100);  // a box that follows the table
    if (boxes != nullptr) {
        *boxes = closer.texts;
    }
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
    void anUnusableGamesFolderStillEntersTheScore_data();
    void anUnusableGamesFolderStillEntersTheScore();
    void stopAndExitEndTheRecordWithoutAnEntry_data();
    void stopAndExitEndTheRecordWithoutAnEntry();
    void replayEndsOnTheRecordedCounters();
    void replayTakesNoInputButStop();
    void aPausedReplayHoldsStillAndStepsByLanding();
    void recordsOfTheLastReleaseReplayToTheirEnd_data();
    void recordsOfTheLastReleaseReplayToTheirEnd();
    void brokenTableKeepsItsGoodRowsAndUnprovenRowsAreMarked();
    void fullDiskAtGameOverKeepsTheTable();
    void twoGamesToGameOverLeaveOneTable();
    void eachRecordIsCheckedOncePerContent();
    void aRowIsVerifiedOnlyWhenEveryFieldIsWhatItsRecordReplaysTo();
    void dailyGameIsTheDaysResultThenPractice();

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
    const VerifyResult result = Verify(path);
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
    QTRY_COMPARE(shown->table()->item(0, 8)->text(), QString("済"));

    // The check runs off the window thread: the table opens at once with the row unchecked,
    // and the result comes in later.
    CloseTables();
    window->ShowHighScores();
    shown = ShownTable();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->table()->item(0, 8)->text(), QString("未検証"));
    QTRY_COMPARE(shown->table()->item(0, 8)->text(), QString("済"));
}

void TestWindowRecords::anUnusableGamesFolderStillEntersTheScore_data() {
    QTest::addColumn<QString>("games");
    QTest::newRow("a link to a folder") << "link";
    QTest::newRow("a file") << "file";
}

void TestWindowRecords::anUnusableGamesFolderStillEntersTheScore() {
    // A games folder that no record can be written in: the score enters the table all the
    // same, without a replay, and the player is told why the record was not kept.
    QFETCH(QString, games);
    config_->Write("[Setup]\nSizeX=1\nSizeY=21\n");
    TestServices services;
    const QString folder = services.data->path() + "/games";
    if (games == "link") {
        QVERIFY(QDir().mkpath(services.data->path() + "/elsewhere"));
        QVERIFY(QFile::link(services.data->path() + "/elsewhere", folder));
    } else {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto window = ShowWindow(services);
    Trigger(*window, "Start");
    QVERIFY(window->RecordPath().isEmpty());
    QStringList boxes;
    DropToGameOver(*window, &boxes);

    // A box over the window says why, after the table has come up.
    const QStringList unkept = boxes.filter("記録を残せませんでした");
    QCOMPARE(unkept.size(), 1);
    QVERIFY2(unkept[0].contains("ハイスコアに入りました"), qPrintable(unkept[0]));
    QVERIFY2(unkept[0].contains("no folder of its own"), qPrintable(unkept[0]));
    const QString table = ReadText(services.data->path() + "/highscores.txt");
    QVERIFY2(!table.isEmpty(), "the score is in the table");
    HighScoreWindow* shown = ShownTable();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->table()->currentRow(), 0);
    QCOMPARE(shown->table()->item(0, 3)->text(), window->counterBox(Counter::Kazu)->text());
    QVERIFY(!shown->replayButton()->isEnabled());  // nothing to replay
    QVERIFY(!shown->exportButton()->isEnabled());
    QVERIFY(Records(services).isEmpty());
    QVERIFY(QDir(services.data->path() + "/elsewhere").isEmpty() || games != "link");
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
    const VerifyResult result = Verify(path);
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
    // The replay's own notice, not the game's; then the table, with the replayed game chosen.
    QCOMPARE(closer.texts, QStringList{"再生終了"});
    QTRY_VERIFY(ShownTable() != nullptr);
    QCOMPARE(ShownTable()->table()->currentRow(), 0);
    CloseTables();
    // Afterwards: as after Stop, in the player's own options.
    QVERIFY(!window->Replaying());
    QCOMPARE(window->windowTitle(), Title(GameState::Idle));
    QCOMPARE(window->counterBox(Counter::Kazu)->text(), QString("00000"));
    QCOMPARE(window->settings().SizeX, 5);
    QCOMPARE(window->game().board().SizeX(), 5);
    QCOMPARE(Records(services).size(), 1);  // a replay is not recorded again
}

void TestWindowRecords::recordsOfTheLastReleaseReplayToTheirEnd_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a") << "release-1.24-a.tsim";
    QTest::newRow("b") << "release-1.24-b.tsim";
}

void TestWindowRecords::recordsOfTheLastReleaseReplayToTheirEnd() {
    // Records that real games of release 1.24 left, replayed in the window as a player would.
    QFETCH(QString, name);
    TestServices services;
    QVERIFY(QDir().mkpath(services.data->path() + "/games"));
    const QString path = services.data->path() + "/games/" + name;
    QVERIFY(QFile::copy(QStringLiteral(TUMBIX_RECORDS_DIR "/") + name, path));
    const QString text = ReadText(path);
    const qsizetype last = text.lastIndexOf("#= counters ");
    QVERIFY(last >= 0);
    const QString stated = text.mid(last + 12).section('\n', 0, 0).trimmed();
    QCOMPARE(Verify(path).status, 0);

    auto window = ShowWindow(services);
    QSignalSpy finished(window.get(), &MainWindow::replayFinished);
    ModalCloser closer;
    window->StartReplay(name, 4);
    QVERIFY(window->Replaying());
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished[0][0].toBool(), true);
    QCOMPARE(finished[0][1].toString(), stated);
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
    QCOMPARE(window->game().position().x, before.x);
    QCOMPARE(window->windowTitle(), QString("Tumbix  -Replay-"));
    // The menu offers what a replay takes: Stop, Pause and Exit.
    for (const Command command :
         {Command::Start, Command::HighScores, Command::Settings, Command::Help, Command::About}) {
        QVERIFY(!window->action(command)->isEnabled());
    }
    QVERIFY(window->action(Command::Stop)->isEnabled());
    QVERIFY(window->action(Command::Pause)->isEnabled());
    QVERIFY(window->action(Command::Exit)->isEnabled());
    // Pause holds the replay rather than the game; Stop ends it.
    Trigger(*window, "Pause");
    QCOMPARE(window->windowTitle(), QString("Tumbix  -Replay- (一時停止)"));
    Trigger(*window, "Stop");
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toBool(), false);
    QCOMPARE(window->windowTitle(), Title(GameState::Idle));
    QCOMPARE(Records(services).size(), 1);
    CloseTables();
}

void TestWindowRecords::aPausedReplayHoldsStillAndStepsByLanding() {
    config_->Write("[Setup]\nSizeX=3\nSizeY=21\n");
    TestServices services;
    auto window = ShowWindow(services);
    Trigger(*window, "Start");
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!window->InStep(), 10000);
        QTest::qWait(150);
    }
    Trigger(*window, "Stop");
    CloseTables();

    window->StartReplay(Records(services).value(0), 1);
    QVERIFY(window->replayBar()->isVisible());
    const uint64_t landingsBefore = window->game().LandingCount();
    QTRY_VERIFY_WITH_TIMEOUT(
        window->game().LandingCount() == landingsBefore + 1 && !window->InStep(), 10000);
    QTest::keyClick(window->windowHandle(), Qt::Key_P);
    QCOMPARE(window->windowTitle(), QString("Tumbix  -Replay- (一時停止)"));
    const QImage held = window->wellCanvas()->grab().toImage();
    const uint64_t landings = window->game().LandingCount();
    QTest::qWait(1500);  // the drops came 150 ms apart: several would have landed by now
    QCOMPARE(window->game().LandingCount(), landings);
    QCOMPARE(window->wellCanvas()->grab().toImage(), held);
    // Right: one landing on, drawn; Left: back to where it was.
    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    QCOMPARE(window->game().LandingCount() - landingsBefore, landings - landingsBefore + 1);
    QVERIFY(window->wellCanvas()->grab().toImage() != held);
    QTest::keyClick(window->windowHandle(), Qt::Key_Left);
    QCOMPARE(window->wellCanvas()->grab().toImage(), held);
    // Escape ends the replay (and leaves the window where it is).
    QSignalSpy finished(window.get(), &MainWindow::replayFinished);
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!window->isMinimized());
    QVERIFY(!window->replayBar()->isVisible());
    CloseTables();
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
    QTRY_COMPARE(shown->table()->item(1, 8)->text(), QString("済"));
    QCOMPARE(shown->table()->item(0, 8)->text(), QString("未検証"));  // its record is missing
    QCOMPARE(shown->table()->currentRow(), 1);                        // the new game ranks second
}

// A game over on a full data folder: the table keeps every byte it had and no temporary file
// is left; the game goes on to its end all the same.
void TestWindowRecords::fullDiskAtGameOverKeepsTheTable() {
    TestServices services;
    const std::string folder = QFile::encodeName(services.data->path()).toStdString();
    if (const auto why = MountSmallDisk(folder, 64 * 1024)) {
        QSKIP(why->c_str());
    }
    const QString tablePath = services.data->path() + "/highscores.txt";
    const QByteArray table = "1\t0\t1\t0\t8\t25\t1\t2026-01-02 03:04:05\tgone.tsim\n";
    {
        QFile file(tablePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(table);
    }
    QVERIFY(QDir().mkpath(services.data->path() + "/games"));
    QVERIFY(FillDisk(folder, 0));
    config_->Write("[Setup]\nSizeX=1\nSizeY=21\n");
    auto window = ShowWindow(services);
    Trigger(*window, "Start");
    DropToGameOver(*window);
    CloseTables();
    QFile file(tablePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), table);
    const QStringList left = QDir(services.data->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, (QStringList{"filler", "highscores.txt"}));
    window.reset();
    UnmountSmallDisk(folder);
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

// The table is opened again and again while a long check runs: each row's record is replayed
// once, one check at a time, and again only when its file or its row changes.
void TestWindowRecords::eachRecordIsCheckedOncePerContent() {
    QTemporaryDir data;
    QVERIFY(QDir().mkpath(data.path() + "/games"));
    const QString record = data.path() + "/games/a.tsim";
    QVERIFY(QFile::copy(QStringLiteral(TUMBIX_RECORDS_DIR "/release-1.24-a.tsim"), record));
    const RecordStore store(data.path());
    // The row as the record's game ends ("#= counters 00101 00034 00094 00", chains of 3 at
    // most) and as it started.
    HighScore row;
    row.record = "a.tsim";
    row.game = {101, 34, 94, 3, 8, 25, true};
    row.date = "2026-12-16 17:23:48";
    HighScore forged = row;
    forged.game.score = 99999;

    QObject receiver;
    std::vector<int> results;  // one per answer: 1 verified, 0 not
    const auto ask = [&](std::vector<HighScore> rows) {
        VerifyInBackground(&receiver, store, std::move(rows),
                           [&results](size_t, bool verified) { results.push_back(verified); });
    };
    const int before = RecordChecksRun();
    for (int opening = 0; opening < 14; ++opening) {
        ask({row});
    }
    QTRY_COMPARE(results.size(), size_t{14});
    QCOMPARE(std::count(results.begin(), results.end(), 1), 14);
    QCOMPARE(RecordChecksRun() - before, 1);

    // Another row over the same file is a check of its own.
    results.clear();
    ask({forged, row});
    QTRY_COMPARE(results.size(), size_t{2});
    QCOMPARE(std::count(results.begin(), results.end(), 1), 1);
    QCOMPARE(RecordChecksRun() - before, 2);

    // A changed file is checked again.
    {
        QFile file(record);
        QVERIFY(file.open(QIODevice::Append));
        file.write("# a note\n");
    }
    results.clear();
    ask({row});
    QTRY_COMPARE(results.size(), size_t{1});
    QCOMPARE(RecordChecksRun() - before, 3);
}

// A forged row over a real record (the score of 99999, a chain of 99, a well of 80 x 50, a date
// in 2030) is not marked verified: every field the table shows is held to the replay.
void TestWindowRecords::aRowIsVerifiedOnlyWhenEveryFieldIsWhatItsRecordReplaysTo() {
    QTemporaryDir data;
    QVERIFY(QDir().mkpath(data.path() + "/games"));
    QVERIFY(QFile::copy(QStringLiteral(TUMBIX_RECORDS_DIR "/release-1.24-a.tsim"),
                        data.path() + "/games/a.tsim"));
    const RecordStore store(data.path());
    HighScore row;
    row.record = "a.tsim";
    row.game = {101, 34, 94, 3, 8, 25, true};
    row.date = "2026-12-16 17:23:48";
    const struct {
        const char* field;
        void (*forge)(HighScore&);
    } forgeries[] = {
        {"score", [](HighScore& r) { r.game.score = 99999; }},
        {"keshi", [](HighScore& r) { r.game.keshi += 1; }},
        {"kazu", [](HighScore& r) { r.game.kazu -= 1; }},
        {"longest chain", [](HighScore& r) { r.game.longestChain = 99; }},
        {"width", [](HighScore& r) { r.game.sizeX = 80; }},
        {"height", [](HighScore& r) { r.game.sizeY = 50; }},
        {"bombs", [](HighScore& r) { r.game.bombs = false; }},
        {"date", [](HighScore& r) { r.date = "2030-01-01 00:00:00"; }},
    };
    QVERIFY(RecordVerified(store, row));
    for (const auto& forgery : forgeries) {
        HighScore forged = row;
        forgery.forge(forged);
        QVERIFY2(!RecordVerified(store, forged), forgery.field);
    }
}

// The daily game from the menu: today's (UTC) game in the standard well whatever the player's,
// its record says so and verifies; the day's first game over is its result and the notice says
// so, the next one is practice; the player's well comes back after each.
void TestWindowRecords::dailyGameIsTheDaysResultThenPractice() {
    config_->Write("[Setup]\nSizeX=1\nSizeY=21\n");
    TestServices services;
    auto window = ShowWindow(services);
    const QString today = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
    QStringList notices;
    for (int game = 0; game < 2; ++game) {
        QVERIFY(window->action(Command::Daily)->isEnabled());
        Trigger(*window, "Daily");
        QCOMPARE(window->game().board().SizeX(), 8);
        QVERIFY(!window->action(Command::Daily)->isEnabled());
        ModalCloser closer;
        for (int i = 0; i < 300 && window->game().State() == GameState::Playing; ++i) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Space);
            QTRY_VERIFY_WITH_TIMEOUT(!window->InStep(), 10000);
        }
        QTRY_VERIFY(window->game().State() == GameState::Idle && !window->InStep());
        notices += closer.texts;
        CloseTables();
        QCOMPARE(window->settings().SizeX, 1);
    }
    QCOMPARE(notices.size(), 2);
    QCOMPARE(notices[0], QString("   GameOver!\n\n今日のゲームの結果になりました"));
    QCOMPARE(notices[1], QString("   GameOver!\n\n今日のゲームの練習でした（結果は最初の１回）"));

    const QStringList records = Records(services);
    QCOMPARE(records.size(), 2);
    for (const QString& record : records) {
        const QString path = services.data->path() + "/games/" + record;
        QVERIFY(ReadText(path).contains("\n#@ daily " + today + "\n"));
        const VerifyResult result = Verify(path);
        QVERIFY2(result.status == 0, result.message.c_str());
    }
    const QString daily = ReadText(services.data->path() + "/daily.txt");
    QVERIFY2(daily.contains(today + "\tresult\t") && daily.contains(records[0]), qPrintable(daily));
    QVERIFY2(daily.contains(today + "\tpractice\t") && daily.contains(records[1]),
             qPrintable(daily));
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowRecords)
#include "tst_window_records.moc"

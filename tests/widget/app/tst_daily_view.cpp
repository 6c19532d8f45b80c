// The high-score window's daily tab: the days of daily.txt, the newest first, with their
// result, best practice and the streak; 再生 and the copies for a day's result; and the daily
// game's notice, whose Copy link and Copy result copy the game it ends.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "app/dialogs/daily_view.h"
#include "app/dialogs/high_score_window.h"
#include "app/window/timer1_port.h"
#include "core/daily.h"
#include "records/record_link.h"
#include "records/record_store.h"
#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

constexpr char kSite[] = "https://games.example/tumbix/";

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

DayNumber Day(const char* text) {
    return *ParseDay(text);
}

// Three days played, the 16th missed: the 18th's result has its record, the 17th's was kept
// without one (with two practice games after it), the 15th's has its record. Written oldest
// first, as an editor might leave it.
void PutDailyGames(const QString& folder) {
    QVERIFY(QDir().mkpath(folder + "/games"));
    QVERIFY(QFile::copy(TUMBIX_RECORDS_DIR "/daily-2026-12-18.tsim", folder + "/games/day18.tsim"));
    QVERIFY(QFile::copy(TUMBIX_RECORDS_DIR "/release-1.24-a.tsim", folder + "/games/day15.tsim"));
    QFile file(folder + "/daily.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "# Tumbix daily games\n"
        "2026-12-15\tresult\t120\t3\tday15.tsim\n"
        "2026-12-17\tpractice\t40\t1\tday17p.tsim\t2\n"
        "2026-12-17\tresult\t30\t1\t\n"
        "2026-12-18\tresult\t5\t2\tday18.tsim\n");
}

QStringList RowTexts(const QTableWidget& table, int row) {
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c) {
        texts << table.item(row, c)->text();
    }
    return texts;
}

HighScoreWindow* ShownTable() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* table = qobject_cast<HighScoreWindow*>(w); table && table->isVisible()) {
            return table;
        }
    }
    return nullptr;
}

QMessageBox* ShownNotice() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

QAbstractButton* ButtonOf(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Drops pieces in a game under way until its notice is up; the longest chain seen meanwhile
// in *longestChain.
QMessageBox* DropToNotice(MainWindow& window, int64_t* longestChain) {
    for (int i = 0; i < 300 && window.game().State() == GameState::Playing; ++i) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        if (!QTest::qWaitFor([&] { return !window.InStep() || ShownNotice() != nullptr; }, 10000)) {
            return nullptr;  // the step never ended
        }
        *longestChain = std::max(*longestChain, window.game().counters().Value(Counter::Rensa));
        if (QMessageBox* notice = ShownNotice()) {
            return notice;
        }
    }
    return nullptr;
}

}  // namespace

class TestDailyView : public QObject {
    Q_OBJECT

  private slots:
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void theDaysAreListedNewestFirstWithResultAndBestPractice();
    void theStreakIsTheResultsOnTheDay_data();
    void theStreakIsTheResultsOnTheDay();
    void onlyAResultWithARecordIsReplayedAndCopied();
    void tabGoesFromTheTableToTheButtonsAsBefore();
    void theWindowReadsTheResultsAndComesBackToTheReplayedDay();
    void theDailyNoticeCopiesTheGameItEnds();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestDailyView::theDaysAreListedNewestFirstWithResultAndBestPractice() {
    QTemporaryDir data;
    PutDailyGames(data.path());
    HighScoreWindow window({}, std::nullopt, nullptr);
    window.SetDaily(RecordStore(data.path()).LoadDailyResults(), Day("2026-12-18"));
    QCOMPARE(window.tabs()->count(), 2);
    QCOMPARE(window.tabs()->widget(0), window.table());
    QCOMPARE(window.tabs()->tabText(0), QString("ハイスコア"));
    QCOMPARE(window.tabs()->tabText(1), QString("今日のゲーム"));
    QCOMPARE(window.tabs()->widget(1), window.dailyView());

    const QTableWidget& days = *window.dailyView()->table();
    QCOMPARE(days.rowCount(), 3);
    // Date | result score, longest chain | best practice score, longest chain, games
    QCOMPARE(RowTexts(days, 0), (QStringList{"2026-12-18", "5", "2", "-", "-", "0"}));
    QCOMPARE(RowTexts(days, 1), (QStringList{"2026-12-17", "30", "1", "40", "1", "2"}));
    QCOMPARE(RowTexts(days, 2), (QStringList{"2026-12-15", "120", "3", "-", "-", "0"}));
    QCOMPARE(days.horizontalHeaderItem(3)->text(), QString("練習の最高得点"));
}

void TestDailyView::theStreakIsTheResultsOnTheDay_data() {
    QTest::addColumn<QString>("today");
    QTest::addColumn<int>("streak");
    QTest::newRow("the last day played") << "2026-12-18" << 2;
    QTest::newRow("the day after it, not played yet") << "2026-12-19" << 2;
    QTest::newRow("a whole day missed") << "2026-12-20" << 0;
    QTest::newRow("after the gap") << "2026-12-17" << 1;
    QTest::newRow("the day missed") << "2026-12-16" << 1;
}

void TestDailyView::theStreakIsTheResultsOnTheDay() {
    QFETCH(QString, today);
    QFETCH(int, streak);
    QTemporaryDir data;
    PutDailyGames(data.path());
    const DailyResults results = RecordStore(data.path()).LoadDailyResults();
    QCOMPARE(results.Streak(Day(qPrintable(today))), streak);
    HighScoreWindow window({}, std::nullopt, nullptr);
    window.SetDaily(results, Day(qPrintable(today)));
    QCOMPARE(window.dailyView()->streakLabel()->text(), QString("連続 %1 日").arg(streak));
}

void TestDailyView::onlyAResultWithARecordIsReplayedAndCopied() {
    QTemporaryDir data;
    PutDailyGames(data.path());
    HighScoreWindow window({}, std::nullopt, nullptr);
    window.SetExportSource(data.path() + "/games", 1);
    window.SetLinkSite(kSite);
    window.SetDaily(RecordStore(data.path()).LoadDailyResults(), Day("2026-12-18"));
    window.show();
    // The table's tab is empty: nothing to replay until the daily tab is shown.
    QVERIFY(!window.replayButton()->isEnabled());
    window.tabs()->setCurrentIndex(1);
    QTableWidget* days = window.dailyView()->table();
    QCOMPARE(days->currentRow(), 0);

    const struct {
        int row;
        bool offered;
    } rows[] = {{0, true}, {1, false}, {2, true}};
    for (const auto& row : rows) {
        days->setCurrentCell(row.row, 0);
        QCOMPARE(window.replayButton()->isEnabled(), row.offered);
        QCOMPARE(window.exportButton()->isEnabled(), row.offered);
        QCOMPARE(window.copyLinkAction()->isEnabled(), row.offered);
        QCOMPARE(window.copyResultAction()->isEnabled(), row.offered);
    }
    QVERIFY(days->actions().contains(window.copyLinkAction()));

    // Copy link and Copy result for the 18th: its record's link, the day and its result.
    days->setCurrentCell(0, 0);
    const QByteArray record = ReadFile(data.path() + "/games/day18.tsim");
    const QString link =
        QString::fromStdString(*MakeRecordLink(kSite, record.toStdString(), nullptr));
    QGuiApplication::clipboard()->clear();
    days->setFocus();
    QTest::keyClick(days, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), link);
    QGuiApplication::clipboard()->clear();
    window.copyResultAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             "Tumbix 今日のゲーム 2026-12-18\n得点 5  最長連鎖 2\n" + link);

    // The day without a record copies nothing, even by its key.
    days->setCurrentCell(1, 0);
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(days, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));

    // 再生 on the 15th replays its result.
    QSignalSpy replay(&window, &HighScoreWindow::replayRequested);
    days->setCurrentCell(2, 0);
    window.speedChoice()->setCurrentIndex(2);
    window.replayButton()->click();
    QCOMPARE(replay.size(), 1);
    QCOMPARE(replay[0][0].toString(), QString("day15.tsim"));
    QCOMPARE(replay[0][1].toInt(), 4);
}

// The tabs come after the buttons: a player (and the export's end-to-end test) reaches
// 書き出し... from the table with three Tabs.
void TestDailyView::tabGoesFromTheTableToTheButtonsAsBefore() {
    HighScore row;
    row.record = "a.tsim";
    HighScoreWindow window({{row, false}}, std::nullopt, nullptr);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.table());
    for (QWidget* next :
         {static_cast<QWidget*>(window.speedChoice()), static_cast<QWidget*>(window.replayButton()),
          static_cast<QWidget*>(window.exportButton())}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// MainWindow reads daily.txt as it opens the table; back from the replay of a day's result,
// that day is chosen in its tab.
void TestDailyView::theWindowReadsTheResultsAndComesBackToTheReplayedDay() {
    TestServices services;
    PutDailyGames(services.data->path());
    const DailyResults results = RecordStore(services.data->path()).LoadDailyResults();
    auto window = ShowWindow(services);
    const DayNumber before = ClockNow().utcDay;
    window->ShowHighScores();
    const DayNumber after = ClockNow().utcDay;
    HighScoreWindow* table = ShownTable();
    QVERIFY(table);
    QCOMPARE(table->tabs()->currentIndex(), 0);
    QCOMPARE(table->dailyView()->table()->rowCount(), 3);
    const QString streak = table->dailyView()->streakLabel()->text();
    QVERIFY2(streak == QString("連続 %1 日").arg(results.Streak(before)) ||
                 streak == QString("連続 %1 日").arg(results.Streak(after)),
             qPrintable(streak));

    table->tabs()->setCurrentIndex(1);
    table->dailyView()->table()->setCurrentCell(2, 0);
    table->replayButton()->click();
    QTRY_VERIFY(window->Replaying());
    QSignalSpy finished(window.get(), &MainWindow::replayFinished);
    Trigger(*window, "Stop");
    QTRY_COMPARE(finished.size(), 1);
    QTRY_VERIFY(ShownTable() != nullptr);
    table = ShownTable();
    QCOMPARE(table->tabs()->currentIndex(), 1);
    QCOMPARE(table->dailyView()->table()->currentRow(), 2);
    table->close();
}

// The notice of a daily game, and only of one, offers both copies; each closes it as OK does,
// and copies the game's whole record, read after its end was written.
void TestDailyView::theDailyNoticeCopiesTheGameItEnds() {
    config_->Write("[Online]\nSite=https://games.example/tumbix/\n");
    TestServices services;
    auto window = ShowWindow(services);
    const QString games = services.data->path() + "/games";

    StartWithoutTicks(*window);
    int64_t chain = 0;
    QMessageBox* notice = DropToNotice(*window, &chain);
    QVERIFY(notice);
    QCOMPARE(notice->buttons().size(), 1);
    notice->accept();
    QTRY_VERIFY(window->game().State() == GameState::Idle && !window->InStep());
    if (HighScoreWindow* table = ShownTable()) {
        table->close();
    }

    const struct {
        const char* button;
        bool result;
    } copies[] = {{"リンクをコピー", false}, {"結果をコピー", true}};
    for (const auto& copy : copies) {
        const QStringList recordsBefore = QDir(games).entryList({"*.tsim"});
        Trigger(*window, "Daily");
        const QString today = QString::fromStdString(DayText(ClockNow().utcDay));
        chain = 0;
        notice = DropToNotice(*window, &chain);
        QVERIFY(notice);
        const int64_t score = window->game().counters().Value(Counter::Score);
        QCOMPARE(notice->buttons().size(), 3);
        QCOMPARE(notice->defaultButton(), notice->button(QMessageBox::Ok));
        QAbstractButton* button = ButtonOf(*notice, copy.button);
        QVERIFY2(button, copy.button);
        QGuiApplication::clipboard()->clear();
        button->click();
        QTRY_VERIFY(window->game().State() == GameState::Idle && !window->InStep());
        QVERIFY(ShownNotice() == nullptr);

        QStringList added = QDir(games).entryList({"*.tsim"});
        for (const QString& name : recordsBefore) {
            added.removeAll(name);
        }
        QCOMPARE(added.size(), 1);
        const QByteArray record = ReadFile(games + "/" + added[0]);
        QVERIFY(record.contains("\n#@ daily " + today.toUtf8() + "\n"));
        QVERIFY(record.contains("\n#@ ended game over\n"));
        const QString link = QString::fromStdString(
            *MakeRecordLink("https://games.example/tumbix/", record.toStdString(), nullptr));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 copy.result ? QString("Tumbix 今日のゲーム %1\n得点 %2  最長連鎖 %3\n%4")
                                   .arg(today)
                                   .arg(score)
                                   .arg(chain)
                                   .arg(link)
                             : link);
        if (HighScoreWindow* table = ShownTable()) {
            table->close();
        }
    }
}

TUMBIX_WINDOW_TEST_MAIN(TestDailyView)
#include "tst_daily_view.moc"

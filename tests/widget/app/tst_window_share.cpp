// Games shared as links: the high-score table's Copy link and Copy result put the chosen game on
// the clipboard, and the window opens a link or a record file named on the command line as a
// replay, once it verifies; an altered one is refused with the reason.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QUrl>
#include <random>

#include "app/dialogs/high_score_window.h"
#include "app/startup/command_line.h"
#include "app/window/online_site.h"
#include "records/record_link.h"
#include "records/record_store.h"
#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

// The shipped record every test here starts from, read from the records folder the build names;
// its last counters line is what a full replay must end on.
constexpr char kRecord[] = "release-1.24-a.tsim";
// The counters release-1.24-a.tsim ends on, as its last "#= counters" line states.
QString StatedCounters(const QByteArray& record) {
    // The last marker wins, so any earlier counters lines in the record are skipped. The record is
    // expected to contain the marker.
    const qsizetype last = record.lastIndexOf("#= counters ");
    // 12 is the length of "#= counters ", so the text starts right after the marker. Only the rest
    // of that line is kept, trimmed of its line end and spaces.
    return QString::fromUtf8(record.mid(last + 12)).section('\n', 0, 0).trimmed();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing record shows up as a failed
    // comparison later rather than here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A data folder whose table has one row, the game of release-1.24-a.tsim under `name`.
void PutGameInTable(const TestServices& services, const QString& name, const QByteArray& text) {
    // The record file goes into the games folder of the test's own data folder, so the row saved
    // below can name it.
    QVERIFY(QDir().mkpath(services.data->path() + "/games"));
    QFile file(services.data->path() + "/games/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    // The table's only row points at the file by name. The Copy result text checked later repeats
    // the first and fourth numbers of `game` and this date.
    HighScore row;
    row.record = name.toStdString();
    row.game = {101, 34, 94, 3, 8, 25, true};
    row.date = "2026-12-16 17:23:48";
    // The table is saved before any window is built, so the window finds it when it opens.
    QVERIFY(RecordStore(services.data->path()).SaveHighScores({row}));
}

// The high-score table opens as a top-level window of its own. The first visible one is returned,
// or null when none is shown, which the replay test relies on.
HighScoreWindow* ShownTable() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* table = qobject_cast<HighScoreWindow*>(w); table && table->isVisible()) {
            return table;
        }
    }
    return nullptr;
}

// What a player's link to the record would be with one character of its counters changed.
std::string AlteredLink(const QByteArray& record) {
    std::string text = record.toStdString();
    // Offset 12 skips the marker and 4 more characters, so the fifth character of the last
    // counters line changes. A character goes up by one, except 9, which becomes 8: 3 becomes 4
    // and 9 becomes 8, so the text always differs.
    const size_t at = text.rfind("#= counters ") + 12 + 4;
    text[at] = text[at] == '9' ? '8' : static_cast<char>(text[at] + 1);
    // The link is made from the altered text, so it still decodes, but its counters no longer
    // agree; the refusal test expects the reason to name the counters.
    return *MakeRecordLink("https://kelpor.invalid/tumbix/play/", text, nullptr);
}

}  // namespace

class TestWindowShare : public QObject {
    Q_OBJECT

  private slots:
    // Each test starts with an empty configuration location of its own and drops it afterwards, so
    // stored options never carry from one test to the next.
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void theSiteIsTheStoredAddressWhenItIsOne_data();
    void theSiteIsTheStoredAddressWhenItIsOne();
    void copyLinkAndResultPutTheChosenGameOnTheClipboard();
    void aRecordTooLongForALinkIsOfferedAsItsFile();
    void aLinkOnTheCommandLineReplaysToTheRecordedCounters();
    void aRecordFileOnTheCommandLineReplays_data();
    void aRecordFileOnTheCommandLineReplays();
    void anAlteredOrDamagedRecordIsRefusedWithTheReason_data();
    void anAlteredOrDamagedRecordIsRefusedWithTheReason();

  private:
    std::unique_ptr<TempConfig> config_;
};

// Only addresses with an http or https scheme are taken, trimmed of spaces and cut at the
// fragment. A missing scheme, another scheme, an empty value or an unset one falls back to the
// built-in site.
void TestWindowShare::theSiteIsTheStoredAddressWhenItIsOne_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("site");
    const QString built = QString::fromStdString(BuiltSite());
    QTest::newRow("unset") << QByteArray() << built;
    QTest::newRow("own") << QByteArray("[Online]\nSite=https://games.example/tumbix/\n")
                         << "https://games.example/tumbix/";
    QTest::newRow("spaces") << QByteArray("[Online]\nSite=  http://10.0.0.2:8080/  \n")
                            << "http://10.0.0.2:8080/";
    QTest::newRow("fragment") << QByteArray("[Online]\nSite=https://a.example/p/#r=old\n")
                              << "https://a.example/p/";
    QTest::newRow("no scheme") << QByteArray("[Online]\nSite=a.example/p/\n") << built;
    QTest::newRow("ftp") << QByteArray("[Online]\nSite=ftp://a.example/p/\n") << built;
    QTest::newRow("file") << QByteArray("[Online]\nSite=file:///srv/tumbix/\n") << built;
    QTest::newRow("empty") << QByteArray("[Online]\nSite=\n") << built;
}

void TestWindowShare::theSiteIsTheStoredAddressWhenItIsOne() {
    QFETCH(QByteArray, config);
    QFETCH(QString, site);
    // The configuration is written before the window is built, so the window reads it when it
    // starts.
    config_->Write(config);
    auto window = ShowWindow();
    QCOMPARE(QString::fromStdString(window->LinkSite()), site);
}

void TestWindowShare::copyLinkAndResultPutTheChosenGameOnTheClipboard() {
    // The stored site decides the prefix the copied link must start with.
    config_->Write("[Online]\nSite=https://games.example/tumbix/\n");
    const QByteArray record = ReadFile(QStringLiteral(TUMBIX_RECORDS_DIR "/") + kRecord);
    TestServices services;
    PutGameInTable(services, "a.tsim", record);
    auto window = ShowWindow(services);
    window->ShowHighScores();
    HighScoreWindow* table = ShownTable();
    QVERIFY(table);
    QCOMPARE(table->copyLinkAction()->text(), QString("リンクをコピー"));
    QCOMPARE(table->copyResultAction()->text(), QString("結果をコピー"));
    QVERIFY(table->table()->actions().contains(table->copyLinkAction()));
    QVERIFY(table->copyLinkAction()->isEnabled());

    // Cleared first, so the text read back can only have come from the action.
    QGuiApplication::clipboard()->clear();
    table->copyLinkAction()->trigger();
    const QString link = QGuiApplication::clipboard()->text();
    QVERIFY2(link.startsWith("https://games.example/tumbix/#r="), qPrintable(link.left(80)));
    std::string why;
    // value_or(why) puts the decoder's reason in place of the record when decoding fails, so a
    // failure shows why rather than an empty text.
    QCOMPARE(RecordOfLink(link.toStdString(), &why).value_or(why), record.toStdString());
    // The very link the codec makes, which the page's test opens in the browsers.
    QCOMPARE(link.toStdString(),
             MakeRecordLink("https://games.example/tumbix/", record.toStdString(), nullptr));

    // The key of Copy on the table is the link too.
    QGuiApplication::clipboard()->clear();
    // The table must hold the focus for Ctrl+C to reach its actions.
    table->table()->setFocus();
    QTest::keyClick(table->table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), link);

    // The result is three lines: the name with the row's date, the score line, then the same link
    // on a line of its own.
    table->copyResultAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             "Tumbix 2026-12-16 17:23:48\n得点 101  最長連鎖 3\n" + link);

    // An empty table offers nothing to copy.
    table->SetRows({}, std::nullopt);
    // With no rows there is no chosen game, so both actions are greyed rather than copying
    // nothing.
    QVERIFY(!table->copyLinkAction()->isEnabled());
    QVERIFY(!table->copyResultAction()->isEnabled());
    table->close();
}

void TestWindowShare::aRecordTooLongForALinkIsOfferedAsItsFile() {
    // Comment lines of random letters pack to little less than they are.
    std::mt19937 random(5);
    // The fixed seed makes the 700 lines of 60 letters the same on every run. About 44,100 bytes
    // are added (700 × 63, counting "# " and the newline), and random letters pack poorly, so the
    // link stays too long.
    QByteArray big = ReadFile(QStringLiteral(TUMBIX_RECORDS_DIR "/") + kRecord);
    for (int line = 0; line < 700; ++line) {
        big += "# ";
        for (int i = 0; i < 60; ++i) {
            big += static_cast<char>('a' + random() % 26);
        }
        big += '\n';
    }
    TestServices services;
    PutGameInTable(services, "big.tsim", big);
    auto window = ShowWindow(services);
    window->ShowHighScores();
    HighScoreWindow* table = ShownTable();
    QVERIFY(table);
    // Text put there first, so the check below sees the clipboard replaced by the file rather than
    // left unchanged.
    QGuiApplication::clipboard()->setText("before");
    // Created before the trigger, so the refusal box is closed and its text noted instead of
    // blocking the test.
    ModalCloser closer;
    table->copyLinkAction()->trigger();
    // QTRY_ keeps running the event loop, because the box may appear only after trigger returns.
    QTRY_COMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts[0].startsWith("リンクを作れません\n"), qPrintable(closer.texts[0]));
    // The box must quote 32768, and below, the record file's native path, so the player can find
    // the file.
    QVERIFY2(closer.texts[0].contains("32768"), qPrintable(closer.texts[0]));
    const QString path = QDir::toNativeSeparators(services.data->path() + "/games/big.tsim");
    QVERIFY2(closer.texts[0].contains(path), qPrintable(closer.texts[0]));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // Instead of a link, the clipboard offers the record file itself as a single local-file URL.
    QCOMPARE(data->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    table->close();
}

void TestWindowShare::aLinkOnTheCommandLineReplaysToTheRecordedCounters() {
    const QByteArray record = ReadFile(QStringLiteral(TUMBIX_RECORDS_DIR "/") + kRecord);
    const QString link = QString::fromStdString(
        *MakeRecordLink("https://kelpor.invalid/tumbix/play/", record.toStdString(), nullptr));
    // As `tumbix 'ADDRESS#r=...'` hands it over.
    const CommandLine line = ParseCommandLine({"tumbix", "-platform", "offscreen", link});
    QCOMPARE(line.action, CommandLine::Action::Run);
    TestServices services;
    auto window = ShowWindow(services);
    // The spy is attached before the replay starts, so a replay that finishes quickly is still
    // caught.
    QSignalSpy finished(window.get(), &MainWindow::replayFinished);
    ModalCloser closer;
    window->OpenRecord(line.open);
    // OpenRecord starts the replay at once for a link that verifies, and the title then shows the
    // replay state.
    QVERIFY(window->Replaying());
    QCOMPARE(window->windowTitle(), QString("Tumbix  -Replay-"));
    // A full replay may take long, so up to two minutes are allowed.
    QVERIFY(finished.wait(120000));
    // The first argument is true for this record. The second holds the counters reached, which
    // must equal those the record states.
    QCOMPARE(finished[0][0].toBool(), true);
    QCOMPARE(finished[0][1].toString(), StatedCounters(record));
    // Only the end-of-replay box is shown; a refusal would have added its own text.
    QCOMPARE(closer.texts, QStringList{"再生終了"});
    // A game from elsewhere has no row in the player's table: none is opened after it.
    QTest::qWait(100);
    QVERIFY(ShownTable() == nullptr);
    QVERIFY(!window->Replaying());
    // The replayed game is not saved into the player's games folder.
    QVERIFY(QDir(services.data->path() + "/games").entryList({"*.tsim"}).isEmpty());
}

void TestWindowShare::aRecordFileOnTheCommandLineReplays_data() {
    QTest::addColumn<bool>("asUrl");
    QTest::newRow("path") << false;
    QTest::newRow("file URL") << true;
}

void TestWindowShare::aRecordFileOnTheCommandLineReplays() {
    QFETCH(bool, asUrl);
    QTemporaryDir folder;
    // A name a file manager may hand over: spaces and a '#r=' of its own.
    const QString path = folder.path() + "/my game #r=1.tsim";
    QVERIFY(QFile::copy(QStringLiteral(TUMBIX_RECORDS_DIR "/") + kRecord, path));
    // The record is passed either as the plain path or in its file URL form.
    const QString argument = asUrl ? QUrl::fromLocalFile(path).toString() : path;
    auto window = ShowWindow();
    QSignalSpy finished(window.get(), &MainWindow::replayFinished);
    ModalCloser closer;
    window->OpenRecord(ParseCommandLine({"tumbix", argument}).open);
    // On failure, the message shows the texts of any boxes that came up, which carry the refusal's
    // reason.
    QVERIFY2(window->Replaying(), qPrintable(closer.texts.join('|')));
    QVERIFY(finished.wait(120000));
    // The counters are read from the copy itself, the same record the link test uses.
    QCOMPARE(finished[0][1].toString(), StatedCounters(ReadFile(path)));
}

void TestWindowShare::anAlteredOrDamagedRecordIsRefusedWithTheReason_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reason");
    const QByteArray record = ReadFile(QStringLiteral(TUMBIX_RECORDS_DIR "/") + kRecord);
    // An altered link still decodes, so the reason must name the counters. The shown address keeps
    // the site and replaces the payload with "...".
    QTest::newRow("altered link") << QString::fromStdString(AlteredLink(record))
                                  << "https://kelpor.invalid/tumbix/play/#r=..."
                                  << "counters";
    // '!' is outside the base64url alphabet, so decoding fails before any replay.
    QTest::newRow("damaged link") << "https://kelpor.invalid/tumbix/play/#r=abc!def"
                                  << "https://kelpor.invalid/tumbix/play/#r=..."
                                  << "not base64url";
    // A file is shown by its whole path, not shortened like a link.
    QTest::newRow("missing file") << "/nonexistent/game.tsim"
                                  << "/nonexistent/game.tsim"
                                  << "No such file";
}

void TestWindowShare::anAlteredOrDamagedRecordIsRefusedWithTheReason() {
    QFETCH(QString, argument);
    QFETCH(QString, shown);
    QFETCH(QString, reason);
    auto window = ShowWindow();
    ModalCloser closer;
    // The refusal box is modal, so the closer's timer closes it from within OpenRecord, and the
    // count is final once the call returns.
    window->OpenRecord(argument);
    QVERIFY(!window->Replaying());
    QCOMPARE(closer.texts.size(), 1);
    // The box starts with a header line, then the shown form of the argument and a colon before
    // the reason.
    QVERIFY2(closer.texts[0].startsWith("記録を再生できません\n" + shown + ": "),
             qPrintable(closer.texts[0]));
    QVERIFY2(closer.texts[0].contains(reason), qPrintable(closer.texts[0]));
    // A refused record leaves the window in Idle.
    QCOMPARE(window->windowTitle(), Title(GameState::Idle));
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowShare)
#include "tst_window_share.moc"

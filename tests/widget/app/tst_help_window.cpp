// The help window and where the help text is looked up: the current folder, then the data
// folder installed beside the program; opened by F1 and by the settings dialog's Help button.
#include <sys/stat.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "app/dialogs/help_window.h"
#include "app/language/data_paths.h"
#include "core/game_state.h"
#include "tests/support/pipe_watch.h"
#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

// Aborts the whole run with qFatal when the file cannot be created, so no test goes on against a
// fixture that was never written. The text is stored as UTF-8, and QFile closes the file when it
// goes out of scope.
void WriteText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    file.write(text.toUtf8());
}

// A help text long enough to scroll, whose first line tells where it came from.
QString HelpText(const QString& origin) {
    // The origin line plus 200 numbered lines make 201 lines. That is enough for PageDown to move
    // the scroll bar, and tests that only need the source can check the prefix "origin\n".
    QString text = origin + "\n";
    for (int i = 1; i <= 200; ++i) {
        text += QStringLiteral("%1 行目: 駒を動かして同じ色を 3 つ並べます。\n").arg(i);
    }
    return text;
}

// Counts every top-level widget that is a HelpWindow. This shows that a second Open reuses the
// window, and that failed opens or a destroyed parent leave no window behind.
int HelpWindowCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<HelpWindow*>(widget) != nullptr ? 1 : 0;
    }
    return count;
}

// Runs `check` once the next modal dialog has been shown, then rejects that dialog.
void WhenModalShown(const std::function<void(QDialog&)>& check) {
    // singleShot(0) runs the lambda only once the event loop spins again, which for the caller is
    // inside the exec of the dialog it opens next. QTRY_VERIFY keeps processing events until a
    // modal QDialog is active. The check is captured by value because the caller's reference may
    // be gone by then. Rejecting afterwards ends the dialog's loop so the caller's call returns.
    QTimer::singleShot(0, [check] {
        QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr);
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        check(*dialog);
        dialog->reject();
    });
}

}  // namespace

// init gives each test a fresh temporary config and folder. cleanup undoes what a test may leave
// behind: the open help window, which would otherwise carry over as HelpWindow::Current(), and a
// changed current folder.
class TestHelpWindow : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void lookupTakesTheCurrentFolderFirst_data();
    void lookupTakesTheCurrentFolderFirst();
    void installedDataFolderFollowsTheProgramsFolder();
    void showsTheTextReadOnlyInTheGothicFace();
    void aSecondHelpRaisesTheOpenWindow();
    void closes_data();
    void closes();
    void aFileThatCannotBeReadShowsNothing();
    void hostileFilesAreBoundedAndNeverWaitedOn();
    void f1ShowsTheHelpOfTheCurrentFolder();
    void theSettingsDialogsHelpIsUsableWhileTheDialogIsOpen();
    void keysTypedInTheHelpWindowAreNotPlay();
    void goesWithTheMainWindow();

  private:
    std::unique_ptr<TempConfig> config_;
    std::unique_ptr<QTemporaryDir> folder_;
    // The current folder at init. The F1 and Settings tests change it with QDir::setCurrent, and
    // later tests would otherwise look up help files in a removed temporary folder.
    QString startFolder_;
};

void TestHelpWindow::init() {
    config_ = std::make_unique<TempConfig>();
    folder_ = std::make_unique<QTemporaryDir>();
    startFolder_ = QDir::currentPath();
}

void TestHelpWindow::cleanup() {
    if (HelpWindow* help = HelpWindow::Current()) {
        delete help;
    }
    // The current folder is restored before folder_ is reset and its temporary folder removed, so
    // the process is never left inside a deleted folder.
    QDir::setCurrent(startFolder_);
    folder_.reset();
    config_.reset();
}

// Each row says where Tumbix.txt exists and which folder's copy must win. The fourth row puts a
// directory named Tumbix.txt in the current folder, so the lookup must pass over it to the data
// folder. An empty expected means no file is found.
void TestHelpWindow::lookupTakesTheCurrentFolderFirst_data() {
    QTest::addColumn<bool>("inCurrent");
    QTest::addColumn<bool>("inData");
    QTest::addColumn<bool>("folderNamedLikeTheFileInCurrent");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both: the current folder's") << true << true << false << "current";
    QTest::newRow("only the current folder") << true << false << false << "current";
    QTest::newRow("only the data folder") << false << true << false << "data";
    QTest::newRow("a folder named Tumbix.txt is no help text") << false << true << true << "data";
    QTest::newRow("neither: nothing") << false << false << false << "";
}

void TestHelpWindow::lookupTakesTheCurrentFolderFirst() {
    QFETCH(bool, inCurrent);
    QFETCH(bool, inData);
    QFETCH(bool, folderNamedLikeTheFileInCurrent);
    QFETCH(QString, expected);
    // Both candidates live under one temporary root as root/current and root/data. Each file's
    // content names its own folder.
    const QDir root(folder_->path());
    root.mkpath("current");
    root.mkpath("data");
    const QString current = root.filePath("current");
    const QString data = root.filePath("data");
    if (inCurrent) {
        WriteText(current + "/Tumbix.txt", "current");
    }
    if (inData) {
        WriteText(data + "/Tumbix.txt", "data");
    }
    if (folderNamedLikeTheFileInCurrent) {
        root.mkpath("current/Tumbix.txt");
    }
    // FindHelpFile is checked against an absolute path built by QDir::absoluteFilePath. For
    // example, the "both" row must give "<root>/current/Tumbix.txt" even though the data copy also
    // exists.
    const QString found = FindHelpFile(current, data);
    if (expected.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found));
    } else {
        QCOMPARE(found, QDir(root.filePath(expected)).absoluteFilePath("Tumbix.txt"));
    }
}

void TestHelpWindow::installedDataFolderFollowsTheProgramsFolder() {
    // Any prefix, the same layout below it: a DESTDIR or a prefix install finds its data.
    for (const QString prefix : {"/usr", "/tmp/stage/usr", "/opt/tumbix"}) {
        // The two macros are string literals joined to "/" by the compiler. cleanPath normalises
        // any doubled slashes or dot segments that joining may produce, so both sides are compared
        // in the same form.
        QCOMPARE(InstalledDataDir(prefix + "/" TUMBIX_TEST_BINDIR),
                 QDir::cleanPath(prefix + "/" TUMBIX_TEST_DATADIR));
    }
}

void TestHelpWindow::showsTheTextReadOnlyInTheGothicFace() {
    const QString path = folder_->filePath("Tumbix.txt");
    const QString text = HelpText("ヘルプ");
    WriteText(path, text);
    // A null parent gives a free-standing window; cleanup deletes it through
    // HelpWindow::Current().
    HelpWindow* help = HelpWindow::Open(path, nullptr);
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowTitle(), QStringLiteral("Tumbix ヘルプ"));
    QCOMPARE(help->textView()->toPlainText(), text);
    QVERIFY(help->textView()->isReadOnly());
    // Typing into the view must leave the text as loaded, since the view is read-only.
    QTest::keyClicks(help->textView(), "abc");
    QCOMPARE(help->textView()->toPlainText(), text);
    // The face actually drawn is one of the Japanese Gothic faces the main window uses.
    const QString family = QFontInfo(help->textView()->font()).family();
    // QFontInfo reports the family the system actually resolved, which must be one of the families
    // the view's font asks for.
    QVERIFY2(help->textView()->font().families().contains(family), qPrintable(family));
    // The reader pages through the text with the keyboard.
    QScrollBar* bar = help->textView()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    // The key goes to the window handle, not the view, so it reaches the view through normal focus
    // delivery as a real key press would.
    QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
}

void TestHelpWindow::aSecondHelpRaisesTheOpenWindow() {
    const QString first = folder_->filePath("first.txt");
    const QString second = folder_->filePath("second.txt");
    WriteText(first, "first");
    WriteText(second, "second");
    HelpWindow* help = HelpWindow::Open(first, nullptr);
    QVERIFY(help != nullptr);
    help->showMinimized();
    // Opening a different file while a window exists returns that same window and restores it from
    // minimized. The window keeps the first file's text: the second file is not loaded.
    QCOMPARE(HelpWindow::Open(second, nullptr), help);
    QCOMPARE(HelpWindowCount(), 1);
    QVERIFY(!help->isMinimized());
    QCOMPARE(help->textView()->toPlainText(), QStringLiteral("first"));
}

// Both ways of closing must free the window and clear HelpWindow::Current(); otherwise the next
// Help would find a dead window.
void TestHelpWindow::closes_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("the close box") << false;
}

void TestHelpWindow::closes() {
    QFETCH(bool, byEscape);
    const QString path = folder_->filePath("Tumbix.txt");
    WriteText(path, "help");
    QPointer<HelpWindow> help = HelpWindow::Open(path, nullptr);
    // The window must be active, not just exposed, so that Escape sent to its handle reaches it.
    QVERIFY(QTest::qWaitForWindowActive(help));
    if (byEscape) {
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    } else {
        help->windowHandle()->close();
    }
    // QTRY_VERIFY lets events run until the QPointer clears, since the window may be freed only
    // after the closing event returns.
    QTRY_VERIFY(help.isNull());  // closed and freed
    QVERIFY(HelpWindow::Current() == nullptr);
    // The next Help opens a new window.
    QVERIFY(HelpWindow::Open(path, nullptr) != nullptr);
}

void TestHelpWindow::aFileThatCannotBeReadShowsNothing() {
    // A path whose folder does not exist makes Open return nullptr without creating any window.
    QVERIFY(HelpWindow::Open(folder_->filePath("missing/Tumbix.txt"), nullptr) == nullptr);
    QCOMPARE(HelpWindowCount(), 0);
}

// A 2 GB sparse file (NUL bytes in one line), a pipe and a link to a device that never ends:
// the pipe and the device show nothing and are never opened; the sparse file shows its first
// part at once, its NULs replaced and its line broken.
void TestHelpWindow::hostileFilesAreBoundedAndNeverWaitedOn() {
    const QString sparse = folder_->filePath("sparse.txt");
    {
        QFile file(sparse);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // qint64{2} << 30 is 2147483648 bytes. resize extends the file with NUL bytes without
        // writing them, and the inner scope closes the file before Open reads it.
        QVERIFY(file.resize(qint64{2} << 30));
    }
    const QString fifo = folder_->filePath("fifo.txt");
    // Nothing ever writes to this fifo, so opening it for reading would block the test.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder_->filePath("zero.txt");
    QVERIFY(QFile::link("/dev/zero", zero));
    {
        // The watch lives only while the fifo is handed to Open.
        const PipeWatch watch(QFile::encodeName(fifo).toStdString());
        QVERIFY(HelpWindow::Open(fifo, nullptr) == nullptr);
        QVERIFY(!watch.Opened());
    }
    // The link target /dev/zero yields bytes endlessly, so Open has to reject it by what the link
    // points to rather than by the link's name.
    QVERIFY(HelpWindow::Open(zero, nullptr) == nullptr);
    QCOMPARE(HelpWindowCount(), 0);

    HelpWindow* help = HelpWindow::Open(sparse, nullptr);
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QString text = help->textView()->toPlainText();
    QVERIFY(!text.isEmpty());
    // The sparse file is one 2 GiB line of NULs. The shown text must stay at most 300 * 1024 =
    // 307200 characters, contain no NUL, and have no line longer than 1000 characters.
    QVERIFY2(text.size() <= 300 * 1024, qPrintable(QString::number(text.size())));
    QVERIFY(!text.contains(QChar(0)));
    qsizetype longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        longest = std::max(longest, line.size());
    }
    QVERIFY2(longest <= 1000, qPrintable(QString::number(longest)));
}

void TestHelpWindow::f1ShowsTheHelpOfTheCurrentFolder() {
    auto window = ShowWindow();
    // The current folder changes after the main window is shown, so F1 must look up the help file
    // at the time of the key press.
    QDir::setCurrent(folder_->path());
    WriteText(folder_->filePath("Tumbix.txt"), HelpText("from the current folder"));
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    QTRY_VERIFY(HelpWindow::Current() != nullptr);
    QVERIFY(
        HelpWindow::Current()->textView()->toPlainText().startsWith("from the current folder\n"));
}

void TestHelpWindow::theSettingsDialogsHelpIsUsableWhileTheDialogIsOpen() {
    auto window = ShowWindow();
    WriteText(folder_->filePath("Tumbix.txt"), HelpText("help"));
    QDir::setCurrent(folder_->path());
    bool checked = false;
    // Registered before Trigger because Trigger blocks in the dialog's exec, and the lambda runs
    // inside it. A failed QVERIFY inside the lambda only returns from the lambda, leaving checked
    // false. That makes the final QVERIFY(checked) fail the test.
    WhenModalShown([&checked](QDialog& dialog) {
        auto* button = dialog.findChild<QPushButton*>("helpButton");
        QVERIFY(button != nullptr);
        button->click();
        QPointer<HelpWindow> help = HelpWindow::Current();
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // A window that the dialog blocks would take no keys: these must reach it.
        QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
        QVERIFY(help->textView()->verticalScrollBar()->value() > 0);
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(help.isNull());
        // Escape closes only the help window; the settings dialog must stay open.
        QVERIFY(dialog.isVisible());
        checked = true;
    });
    Trigger(*window, "Settings");
    QVERIFY(checked);
}

void TestHelpWindow::keysTypedInTheHelpWindowAreNotPlay() {
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    // The piece's x is recorded so the test can tell whether keys meant for the help window
    // reached the game.
    const int x = window->game().position().x;
    const QString path = folder_->filePath("Tumbix.txt");
    WriteText(path, HelpText("help"));
    HelpWindow* help = HelpWindow::Open(path, window.get());
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->windowHandle(), Qt::Key_Left);
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    // Left and Escape at the help window must neither move the piece nor change the game's state
    // or the main window's minimized state.
    QCOMPARE(window->game().position().x, x);
    QCOMPARE(window->windowTitle(), Title(GameState::Playing));
    QVERIFY(!window->isMinimized());
    // The same key at the main window moves the piece.
    QTest::keyClick(window->windowHandle(), Qt::Key_Left);
    // The same Left at the main window moves x by exactly one, which shows the earlier check would
    // have caught a leak.
    QCOMPARE(window->game().position().x, x - 1);
}

void TestHelpWindow::goesWithTheMainWindow() {
    auto window = ShowWindow();
    const QString path = folder_->filePath("Tumbix.txt");
    WriteText(path, "help");
    // Opened with the main window as parent, so resetting the unique_ptr below also destroys the
    // help window and must clear HelpWindow::Current().
    QVERIFY(HelpWindow::Open(path, window.get()) != nullptr);
    window.reset();
    QVERIFY(HelpWindow::Current() == nullptr);
    QCOMPARE(HelpWindowCount(), 0);
}

TUMBIX_WINDOW_TEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"

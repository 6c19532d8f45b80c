// What the window does with hand-written option files, and the position it stores at close.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

class TestWindowOptions : public QObject {
    Q_OBJECT

  private slots:
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void previewFollowsStoredNext_data();
    void previewFollowsStoredNext();
    void keysFollowStoredActions_data();
    void keysFollowStoredActions();
    void negativeWaitMeansNoPause();
    void soundGetsReadyOnTheFirstInput_data();
    void soundGetsReadyOnTheFirstInput();
    void hugeWaitPausesAsTheDialogsLargest();
    void closeDuringALongWaitEndsAtOnce_data();
    void closeDuringALongWaitEndsAtOnce();
    void positionIsRestoredAndWrittenAtClose_data();
    void positionIsRestoredAndWrittenAtClose();
    void failedSaveAtCloseIsToldWhereThePlayerClosed();

  private:
    std::unique_ptr<TempConfig> config_;
};

namespace {

// Lays two cells of colour 1 under the spawn column and lets a 1-2-3 piece fall onto them with
// Space: one erasure, and the chain step waits for its sound and its pause. Returns the column.
int DropOntoAPair(MainWindow& window) {
    StartWithoutTicks(window);
    const int x = window.game().position().x;
    window.game().board().SetCell(x, 23, 1);
    window.game().board().SetCell(x, 24, 1);
    window.game().queue().current = {1, 2, 3};
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    return x;
}

}  // namespace

void TestWindowOptions::previewFollowsStoredNext_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("shown");
    QTest::newRow("2") << QByteArray("2") << true;
    QTest::newRow("-1") << QByteArray("-1") << true;
    QTest::newRow("yes: the default") << QByteArray("yes") << true;
    QTest::newRow("empty: the default") << QByteArray("") << true;
    QTest::newRow("0") << QByteArray("0") << false;
}

void TestWindowOptions::previewFollowsStoredNext() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, shown);
    config_->Write("[Game]\nNext=" + stored + "\n");
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    const Piece& next = window->game().queue().next;
    QCOMPARE(PreviewSquare(*window, 1, 2) == Tile(next[0]), shown);
    QCOMPARE(IsBlack(PreviewSquare(*window, 1, 2)), !shown);
}

void TestWindowOptions::keysFollowStoredActions_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QString>("title");
    const QString play = Title(GameState::Playing);
    QTest::newRow("up arrow set to 6 moves right")
        << QByteArray("Key1=6") << Qt::Key_Up << 1 << 0 << play;
    QTest::newRow("down arrow set to 4 does nothing")
        << QByteArray("Key2=4") << Qt::Key_Down << 0 << 0 << play;
    QTest::newRow("down arrow set to -1 does nothing")
        << QByteArray("Key2=-1") << Qt::Key_Down << 0 << 0 << play;
    QTest::newRow("X set to 0 drops one row")
        << QByteArray("Key4=0") << Qt::Key_X << 0 << 1 << play;
    QTest::newRow("Z set to 10 pauses like Escape")
        << QByteArray("Key5=10") << Qt::Key_Z << 0 << 0 << Title(GameState::Paused);
    QTest::newRow("down arrow set to junk: default drop")
        << QByteArray("Key2=down") << Qt::Key_Down << 0 << 1 << play;
}

void TestWindowOptions::keysFollowStoredActions() {
    QFETCH(QByteArray, stored);
    QFETCH(Qt::Key, key);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QString, title);
    config_->Write("[Key]\n" + stored + "\n");
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    const PiecePosition before = window->game().position();
    QTest::keyClick(window->windowHandle(), key);
    QCOMPARE(window->game().position().x - before.x, dx);
    QCOMPARE(window->game().position().y - before.y, dy);
    QCOMPARE(window->windowTitle(), title);
}

void TestWindowOptions::soundGetsReadyOnTheFirstInput_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("key");  // 0: a mouse click
    QTest::addColumn<int>("prepared");
    QTest::newRow("key, sound on") << QByteArray("") << int(Qt::Key_Left) << 1;
    QTest::newRow("menu shortcut G, sound on") << QByteArray("") << int(Qt::Key_G) << 1;
    QTest::newRow("click, sound on") << QByteArray("") << 0 << 1;
    QTest::newRow("key, sound off")
        << QByteArray("[Sound]\nEnabeled=0\n") << int(Qt::Key_Left) << 0;
}

void TestWindowOptions::soundGetsReadyOnTheFirstInput() {
    // Nothing is loaded for sound while nobody touches the window; the first key or click
    // starts it (once), unless the sound is off.
    QFETCH(QByteArray, stored);
    QFETCH(int, key);
    QFETCH(int, prepared);
    config_->Write(stored);
    TestServices services;
    auto window = ShowWindow(services);
    QTest::qWait(50);
    QCOMPARE(services.sounds->prepared, 0);
    for (int i = 0; i < 3; ++i) {
        if (key == 0) {
            QTest::mouseClick(window->wellCanvas(), Qt::LeftButton);
        } else {
            QTest::keyClick(window->windowHandle(), Qt::Key(key));
        }
    }
    QCOMPARE(services.sounds->prepared, prepared);
    QVERIFY(services.sounds->played.empty());
    if (key == Qt::Key_G) {
        QCOMPARE(window->game().State(), GameState::Playing);  // the shortcut did act
    }
}

void TestWindowOptions::negativeWaitMeansNoPause() {
    // A chain landing with Wait "-5" completes as with no pause at all.
    config_->Write("[Setup]\nWait=-5\n");
    auto window = ShowWindow();
    QCOMPARE(window->settings().Wait, -5);
    const int x = DropOntoAPair(*window);
    QTRY_VERIFY(!window->InStep());
    QCOMPARE(window->counterBox(Counter::Keshi)->text(), QString("00001"));
    QCOMPARE(window->game().board().GetCell(x, 24), 2);  // the cells above settled
    QCOMPARE(window->game().board().GetCell(x, 23), 3);
}

void TestWindowOptions::hugeWaitPausesAsTheDialogsLargest() {
    // 2147483647 ms would hold the game in a chain pause for 24 days.
    config_->Write("[Setup]\nWait=2147483647\n");
    auto window = ShowWindow();
    QCOMPARE(window->settings().Wait, 500);
    DropOntoAPair(*window);
    QVERIFY(window->InStep());
    QTRY_VERIFY_WITH_TIMEOUT(!window->InStep(), 20000);
    QCOMPARE(window->counterBox(Counter::Keshi)->text(), QString("00001"));
}

void TestWindowOptions::closeDuringALongWaitEndsAtOnce_data() {
    QTest::addColumn<int>("soundMs");
    QTest::newRow("a sound of 30 s") << 30000;
    QTest::newRow("a chain pause of 500 ms") << 0;
}

void TestWindowOptions::closeDuringALongWaitEndsAtOnce() {
    QFETCH(int, soundMs);
    config_->Write("[Setup]\nWait=500\n");
    TestServices services;
    services.sounds->length = std::chrono::milliseconds(soundMs);
    auto window = ShowWindow(services);
    window->move(33, 44);
    DropOntoAPair(*window);
    QVERIFY(window->InStep());
    // The close box, a logout or a signal: closes as Exit does outside a step.
    window->close();
    // Answered within the call, not after the wait: the step has ended and the position is
    // stored before control comes back.
    QVERIFY(!window->InStep());
    QVERIFY(!window->isVisible());
    QCOMPARE(window->counterBox(Counter::Keshi)->text(), QString("00001"));
    const QByteArray conf = config_->Read();
    QVERIFY2(conf.contains("Top=44\n") && conf.contains("Left=33\n"), conf.constData());
}

void TestWindowOptions::positionIsRestoredAndWrittenAtClose_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QPoint>("restored");  // (Left, Top); null: not checked
    QTest::addColumn<QPoint>("movedTo");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("no file, close box") << QByteArray() << QPoint() << QPoint(40, 30) << false;
    QTest::newRow("negative, Exit") << QByteArray("[Setup]\nTop=-20\nLeft=-30\n")
                                    << QPoint(-30, -20) << QPoint(-45, -12) << true;
    QTest::newRow("junk top: centred")
        << QByteArray("[Setup]\nTop=high\nLeft=5\n") << QPoint() << QPoint(7, 9) << true;
}

void TestWindowOptions::positionIsRestoredAndWrittenAtClose() {
    QFETCH(QByteArray, stored);
    QFETCH(QPoint, restored);
    QFETCH(QPoint, movedTo);
    QFETCH(bool, byMenu);
    if (!stored.isEmpty()) {
        config_->Write(stored);
    }
    auto window = ShowWindow();
    if (!restored.isNull()) {
        // The offscreen platform adds its two-pixel frame once the window is shown, so only
        // the place, not the last pixels, is checked here.
        QVERIFY2((window->pos() - restored).manhattanLength() <= 4,
                 qPrintable(QString("at %1,%2").arg(window->x()).arg(window->y())));
        QVERIFY(window->x() < 0 && window->y() < 0);
    }
    window->move(movedTo);
    if (byMenu) {
        Trigger(*window, "Exit");
    } else {
        window->close();
    }
    QVERIFY(!window->isVisible());
    const QByteArray conf = config_->Read();
    QVERIFY2(conf.contains("[Setup]"), conf.constData());
    QVERIFY2(conf.contains("Top=" + QByteArray::number(movedTo.y()) + "\n"), conf.constData());
    QVERIFY2(conf.contains("Left=" + QByteArray::number(movedTo.x()) + "\n"), conf.constData());
}

// The configuration folder's place is taken by a file: the close's save fails. The player who
// closed the window is told in a message box; a close for a signal or the session's end shows
// nothing (stderr only).
void TestWindowOptions::failedSaveAtCloseIsToldWhereThePlayerClosed() {
    const QString folder = QFileInfo(config_->FilePath()).absolutePath();
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    {
        ModalCloser closer;
        auto window = ShowWindow();
        window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts[0].startsWith(QStringLiteral("設定を保存できませんでした\n")),
                 qPrintable(closer.texts[0]));
    }
    {
        ModalCloser closer;
        auto window = ShowWindow();
        window->CloseWithoutQuestions();
        QVERIFY(!window->isVisible());
        QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join('|')));
    }
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowOptions)
#include "tst_window_options.moc"

// The game-over notice: a held key or a hasty press does not close it before it is seen; its
// title fits.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>

#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

// Ends the game with a tick, leaving its notice up; returns the notice.
QMessageBox* ShowNotice(MainWindow& window) {
    const int x = window.game().position().x;
    window.game().position().y = 0;
    window.game().queue().current = {1, 2, 3};
    FillColumn(window, x, 1);
    window.Timer1Timer();
    QMessageBox* notice = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        notice = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return notice != nullptr && notice->isVisible();
    });
    return shown ? notice : nullptr;
}

void Press(QWidget* target, Qt::Key key, bool autoRepeat) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

}  // namespace

class TestWindowNotice : public QObject {
    Q_OBJECT

  private slots:
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void hastyAndHeldKeysLeaveItOpen();
    void titleFits();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestWindowNotice::hastyAndHeldKeysLeaveItOpen() {
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    QMessageBox* notice = ShowNotice(*window);
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->text(), QString("   GameOver!"));
    QWidget* button = notice->focusWidget() != nullptr ? notice->focusWidget() : notice;
    const QPointer<QMessageBox> watched(notice);  // a closed notice is deleted

    // At once: Space, Return and Escape go nowhere.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape}) {
        Press(button, key, false);
    }
    QVERIFY(notice->isVisible());
    QVERIFY(window->InStep());
    // Later, a key still held down repeats: its repeats go nowhere either.
    QTest::qWait(600);
    Press(button, Qt::Key_Space, true);
    Press(notice, Qt::Key_Return, true);
    QVERIFY(notice->isVisible());
    // ...and so does a repeat the window system's queue split into a plain release and press.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
    QApplication::sendEvent(button, &press);
    QVERIFY(notice->isVisible());
    // ...even when a busy machine hands each pair over well apart: the window system's own
    // times of the events show them as one moment (a press let through would leave the button
    // down, and the next repeat's release would click it).
    for (quint64 stamp : {50000, 50033, 50066}) {
        QKeyEvent lateRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QKeyEvent latePress(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        lateRelease.setTimestamp(stamp);
        latePress.setTimestamp(stamp);
        QApplication::sendEvent(button, &lateRelease);
        QTest::qWait(100);
        QVERIFY2(!watched.isNull() && watched->isVisible(), "a late repeat closed the notice");
        QApplication::sendEvent(button, &latePress);
    }
    QTest::qWait(60);
    // A fresh press closes it, and the game's end goes on.
    Press(button, Qt::Key_Space, false);
    QTRY_VERIFY(watched.isNull() || !watched->isVisible());
    QTRY_VERIFY(!window->InStep());
    QCOMPARE(window->windowTitle(), Title(GameState::Idle));
}

void TestWindowNotice::titleFits() {
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    QMessageBox* notice = ShowNotice(*window);
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->windowTitle(), QString("Tumbix"));
    // Room for the title beside the window manager's icon and buttons.
    QVERIFY2(notice->width() >= notice->fontMetrics().horizontalAdvance("Tumbix") + 160,
             qPrintable(QString::number(notice->width())));
    notice->accept();
    QTRY_VERIFY(!window->InStep());
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowNotice)
#include "tst_window_notice.moc"

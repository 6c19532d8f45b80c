// Input rules of the window itself: what keys do outside play, Escape, and the fate of keys
// that arrive while a step waits (dropped during a tick's step, kept for the next piece during
// a drop key's landing).
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

constexpr int kSpawnX = 3;  // (8 - 1) / 2

// Posts a key press to the window once, at the moment the landing counts the piece: it
// arrives while the step waits.
void PostKeyDuringLanding(MainWindow& window, Qt::Key key) {
    auto* kazu = window.counterBox(Counter::Kazu);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        QObject::connect(kazu, &QLineEdit::textChanged, &window, [&window, key, connection] {
            QObject::disconnect(*connection);
            QCoreApplication::postEvent(window.windowHandle(),
                                        new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        });
}

struct Snapshot {
    PiecePosition at;
    Piece piece;
    QString title;
    QString kazu;
};

Snapshot Take(MainWindow& window) {
    return {window.game().position(), window.game().queue().current, window.windowTitle(),
            window.counterBox(Counter::Kazu)->text()};
}

}  // namespace

class TestWindowInput : public QObject {
    Q_OBJECT

  private slots:
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void playKeysMoveThePiece();
    void keysOutsidePlayDoNothing_data();
    void keysOutsidePlayDoNothing();
    void escapeInPlayPausesAndMinimises();
    void escapeOverTheWindowOnlyClosesWhatIsOpen_data();
    void escapeOverTheWindowOnlyClosesWhatIsOpen();
    void keyArrivingDuringAStep_data();
    void keyArrivingDuringAStep();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestWindowInput::playKeysMoveThePiece() {
    // The contrast for the tests below: in active play the same keys act at once.
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    QTest::keyClick(window->windowHandle(), Qt::Key_Left);
    QCOMPARE(window->game().position().x, kSpawnX - 1);
    QTest::keyClick(window->windowHandle(), Qt::Key_6, Qt::KeypadModifier);
    QCOMPARE(window->game().position().x, kSpawnX);
    QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    QCOMPARE(window->game().position().y, 1);
    QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    QCOMPARE(window->counterBox(Counter::Kazu)->text(), QString("00001"));
}

void TestWindowInput::keysOutsidePlayDoNothing_data() {
    QTest::addColumn<bool>("paused");
    QTest::newRow("Idle") << false;
    QTest::newRow("Paused") << true;
}

void TestWindowInput::keysOutsidePlayDoNothing() {
    QFETCH(bool, paused);
    auto window = ShowWindow();
    if (paused) {
        StartWithoutTicks(*window);
        Trigger(*window, "Pause");
    }
    const Snapshot before = Take(*window);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space,
                        Qt::Key_X, Qt::Key_Z}) {
        QTest::keyClick(window->windowHandle(), key);
    }
    QTest::keyClick(window->windowHandle(), Qt::Key_0, Qt::KeypadModifier);
    QTest::keyClick(window->windowHandle(), Qt::Key_4, Qt::KeypadModifier);
    const Snapshot after = Take(*window);
    QCOMPARE(after.at.x, before.at.x);
    QCOMPARE(after.at.y, before.at.y);
    QVERIFY(after.piece == before.piece);
    QCOMPARE(after.kazu, before.kazu);
    QVERIFY(!window->isMinimized());

    // Escape only minimises: the state stays as it was.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QVERIFY(window->isMinimized());
    QCOMPARE(window->windowTitle(), before.title);
}

void TestWindowInput::escapeInPlayPausesAndMinimises() {
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QCOMPARE(window->windowTitle(), Title(GameState::Paused));
    QVERIFY(window->isMinimized());
    QCOMPARE(window->timer1().TimerId(), 0u);
    window->showNormal();
    QCOMPARE(window->windowTitle(), Title(GameState::Paused));
}

void TestWindowInput::escapeOverTheWindowOnlyClosesWhatIsOpen_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("options");
    QTest::newRow("the game menu") << "menu" << QByteArray();
    QTest::newRow("a modal dialog") << "dialog" << QByteArray();
    QTest::newRow("a window of its own") << "window" << QByteArray();
    QTest::newRow("the game menu, Z set to Escape's action")
        << "menu" << QByteArray("[Key]\nKey5=10\n");
}

void TestWindowInput::escapeOverTheWindowOnlyClosesWhatIsOpen() {
    QFETCH(QString, what);
    QFETCH(QByteArray, options);
    const Qt::Key key = options.isEmpty() ? Qt::Key_Escape : Qt::Key_Z;
    if (!options.isEmpty()) {
        config_->Write(options);
    }
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    QPointer<QWidget> open;
    QWindow* target = nullptr;
    if (what == "menu") {
        // A menu's keys reach the window that has the focus, the main window, and the open
        // popup takes them from there.
        QMenu* menu = window->findChild<QMenuBar*>()->actions().first()->menu();
        menu->popup(window->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(QApplication::activePopupWidget() == menu);
        open = menu;
        target = window->windowHandle();
    } else {
        auto* box = new QDialog(what == "dialog" ? window.get() : nullptr);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(what == "dialog");
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        open = box;
        target = box->windowHandle();
    }
    QTest::keyClick(target, key);
    if (key == Qt::Key_Escape) {
        QTRY_VERIFY(open.isNull() || !open->isVisible());
    }
    QVERIFY(!window->isMinimized());
    QCOMPARE(window->windowTitle(), Title(GameState::Playing));
    if (auto* menu = qobject_cast<QMenu*>(open.data())) {
        menu->close();
    } else {
        delete open;
    }

    // With nothing open over it, the main window's boss key acts again.
    QTest::keyClick(window->windowHandle(), key);
    QCOMPARE(window->windowTitle(), Title(GameState::Paused));
    QVERIFY(window->isMinimized());
}

void TestWindowInput::keyArrivingDuringAStep_data() {
    QTest::addColumn<bool>("byTick");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("nextX");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<QString>("title");
    const QString play = Title(GameState::Playing), pause = Title(GameState::Paused);
    QTest::newRow("Left during a tick's landing: dropped")
        << true << Qt::Key_Left << kSpawnX << false << play;
    QTest::newRow("Escape during a tick's landing: minimises only")
        << true << Qt::Key_Escape << kSpawnX << true << play;
    QTest::newRow("Left during a drop key's landing: moves the next piece")
        << false << Qt::Key_Left << kSpawnX - 1 << false << play;
    QTest::newRow("Escape during a drop key's landing: pauses and minimises")
        << false << Qt::Key_Escape << kSpawnX << true << pause;
}

void TestWindowInput::keyArrivingDuringAStep() {
    QFETCH(bool, byTick);
    QFETCH(Qt::Key, key);
    QFETCH(int, nextX);
    QFETCH(bool, minimised);
    QFETCH(QString, title);

    auto window = ShowWindow();
    StartWithoutTicks(*window);
    // A landing that erases a run waits for the chain pause before the cells above settle;
    // the key arrives at its start.
    window->settings().Wait = 150;
    window->game().board().SetCell(kSpawnX, 23, 1);
    window->game().board().SetCell(kSpawnX, 24, 1);
    window->game().queue().current = {1, 2, 3};
    PostKeyDuringLanding(*window, key);
    if (byTick) {
        window->game().position().y = 22;  // just above the two cells
        window->Timer1Timer();
    } else {
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    }
    QVERIFY(window->InStep());  // the chain pause: the window goes on meanwhile
    QTRY_VERIFY(!window->InStep());
    QCOMPARE(window->counterBox(Counter::Kazu)->text(), QString("00001"));
    QCOMPARE(window->counterBox(Counter::Keshi)->text(), QString("00001"));  // the chain ran
    QTest::qWait(50);  // whatever is still queued gets its turn
    QCOMPARE(window->game().position().x, nextX);
    QCOMPARE(window->game().position().y, 0);  // the next piece, still at its spawn row
    QCOMPARE(window->isMinimized(), minimised);
    QCOMPARE(window->windowTitle(), title);
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowInput)
#include "tst_window_input.moc"

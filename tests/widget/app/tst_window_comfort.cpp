// The player's comforts: the zoom of the well, the preview and the counters, kept for the
// next start; and the game's own key repeat.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "core/layout.h"
#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

void SendKey(MainWindow& window, QEvent::Type type, Qt::Key key, bool autoRepeat) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

// The tile as a zoomed canvas shows it: each pixel a z x z square.
QImage Enlarged(const QImage& tile, int z) {
    return tile.scaled(tile.size() * z, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage SquareAt(const QImage& canvas, int x, int y, int side) {
    QImage square = canvas.copy(x, y, side, side);
    square.setDevicePixelRatio(1);
    return square;
}

}  // namespace

class TestWindowComfort : public QObject {
    Q_OBJECT

  private slots:
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void zoomScalesTheLayout_data();
    void zoomScalesTheLayout();
    void zoomDuringPlayKeepsTheGameAndThePicture();
    void counterDigitsFillTheirBoxesAsAt1x();
    void zoomIsKeptAndReadBackWithinTheChoices_data();
    void zoomIsKeptAndReadBackWithinTheChoices();
    void ownRepeatFollowsTheHeldKey();
    void ownRepeatLetsGoOnPauseAndFocusLoss();
    void withoutOwnRepeatTheDesktopsRepeatsAct();
    void boundKeysPlayRepeatAndTakeTheirKeys();
    void boundPadButtonsActAsTheyGoDown();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestWindowComfort::zoomScalesTheLayout_data() {
    QTest::addColumn<int>("zoom");
    for (int z : {1, 2, 3, 4}) {
        QTest::addRow("%dx", z) << z;
    }
}

void TestWindowComfort::zoomScalesTheLayout() {
    QFETCH(int, zoom);
    auto window = ShowWindow();
    window->SetZoom(zoom);
    QCOMPARE(window->Zoom(), zoom);
    const WindowLayout l = LayoutFor(8, 25);
    QCOMPARE(window->clientArea()->size(), QSize(l.clientWidth, l.clientHeight) * zoom);
    QCOMPARE(window->wellCanvas()->geometry(), QRect(l.well.left * zoom, l.well.top * zoom,
                                                     l.well.width * zoom, l.well.height * zoom));
    QCOMPARE(window->previewCanvas()->geometry(),
             QRect(l.preview.left * zoom, l.preview.top * zoom, 48 * zoom, 48 * zoom));
    QCOMPARE(window->counterPanel()->geometry(),
             QRect(l.panel.left * zoom, l.panel.top * zoom, 73 * zoom, 259 * zoom));
    const Rect& score = CounterPanelLayout().counter[0];
    QCOMPARE(window->counterBox(Counter::Score)->geometry(),
             QRect(score.left * zoom, score.top * zoom, score.width * zoom, score.height * zoom));
    QCOMPARE(window->counterBox(Counter::Score)->font().pixelSize(), 15 * zoom);
    QCOMPARE(window->counterPanel()->font().pixelSize(), 17 * zoom);

    // Tiles drawn at the zoom are the 16-pixel drawings, every pixel a square: crisp.
    StartWithoutTicks(*window);
    const PiecePosition at = window->game().position();
    const int side = kTileSize * zoom;
    QCOMPARE(SquareAt(window->wellCanvas()->Canvas(), at.x * side, at.y * side, side),
             Enlarged(Tile(window->game().queue().current[0]), zoom));
}

void TestWindowComfort::zoomDuringPlayKeepsTheGameAndThePicture() {
    config_->Write("[Setup]\nZoom=1\n");
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    QTRY_VERIFY(!window->InStep());
    const QImage before = window->wellCanvas()->Canvas();
    const QString kazu = window->counterBox(Counter::Kazu)->text();
    window->SetZoom(3);
    QCOMPARE(window->windowTitle(), Title(GameState::Playing));
    QVERIFY(window->timer1().Enabled());
    QCOMPARE(window->counterBox(Counter::Kazu)->text(), kazu);
    QImage after = window->wellCanvas()->Canvas();
    after.setDevicePixelRatio(1);
    QImage expected = Enlarged(before, 3);
    expected.setDevicePixelRatio(1);
    QCOMPARE(after, expected);
    // ...and the game goes on at the new size.
    const int x = window->game().position().x;
    QTest::keyClick(window->windowHandle(), Qt::Key_Left);
    QCOMPARE(window->game().position().x, x - 1);
}

void TestWindowComfort::counterDigitsFillTheirBoxesAsAt1x() {
    // The span of the digits' ink across a box, as fractions of the box's width: at every
    // zoom the digits take the same part of their box as at 1x.
    auto window = ShowWindow();
    window->SetZoom(1);
    const auto inkSpan = [&window](Counter counter) {
        QLineEdit* box = window->counterBox(counter);
        const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int left = image.width();
        int right = -1;
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 3; x < image.width() - 3; ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::pair{double(left) / image.width(), double(right + 1) / image.width()};
    };
    const auto oneX = inkSpan(Counter::Score);
    const auto oneXChain = inkSpan(Counter::Rensa);
    QVERIFY(oneX.second > oneX.first);
    for (int zoom : {2, 3, 4}) {
        window->SetZoom(zoom);
        for (auto [counter, expected] :
             {std::pair{Counter::Score, oneX}, std::pair{Counter::Rensa, oneXChain}}) {
            const auto span = inkSpan(counter);
            const QByteArray what =
                QByteArray::number(zoom) + "x: " + QByteArray::number(span.first) + ".." +
                QByteArray::number(span.second) + " at 1x " + QByteArray::number(expected.first) +
                ".." + QByteArray::number(expected.second);
            QVERIFY2(std::abs(span.first - expected.first) < 0.04, what.constData());
            QVERIFY2(std::abs(span.second - expected.second) < 0.04, what.constData());
        }
    }
}

void TestWindowComfort::zoomIsKeptAndReadBackWithinTheChoices_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("zoom");
    // The test's screen holds every zoom of the default well.
    QTest::newRow("none: the largest that fits") << QByteArray() << 4;
    QTest::newRow("3") << QByteArray("[Setup]\nZoom=3\n") << 3;
    QTest::newRow("9: the largest") << QByteArray("[Setup]\nZoom=9\n") << 4;
    QTest::newRow("0: the smallest") << QByteArray("[Setup]\nZoom=0\n") << 1;
    QTest::newRow("not a number: 1x") << QByteArray("[Setup]\nZoom=big\n") << 1;
}

void TestWindowComfort::zoomIsKeptAndReadBackWithinTheChoices() {
    QFETCH(QByteArray, stored);
    QFETCH(int, zoom);
    if (!stored.isEmpty()) {
        config_->Write(stored);
    }
    {
        auto window = ShowWindow();
        QCOMPARE(window->Zoom(), zoom);
        QCOMPARE(window->wellCanvas()->width(), 128 * zoom);
        window->SetZoom(2);
    }
    QVERIFY2(config_->Read().contains("Zoom=2"), config_->Read().constData());
    auto again = ShowWindow();
    QCOMPARE(again->Zoom(), 2);
}

void TestWindowComfort::ownRepeatFollowsTheHeldKey() {
    auto window = ShowWindow();
    window->SetKeyRepeat(true, 150, 30);
    window->settings().SizeX = 20;
    Trigger(*window, "Stop");
    StartWithoutTicks(*window);
    const int start = window->game().position().x;

    SendKey(*window, QEvent::KeyPress, Qt::Key_Right, false);
    QCOMPARE(window->game().position().x, start + 1);  // the press itself acts at once
    // The desktop's own repeats are let go: the game repeats at its own pace.
    SendKey(*window, QEvent::KeyPress, Qt::Key_Right, true);
    QCOMPARE(window->game().position().x, start + 1);
    QTRY_VERIFY(window->game().position().x >= start + 3);
    SendKey(*window, QEvent::KeyRelease, Qt::Key_Right, false);
    const int released = window->game().position().x;
    QTest::qWait(200);
    QCOMPARE(window->game().position().x, released);

    // A second key held over the first repeats instead; let go, the first one goes on.
    SendKey(*window, QEvent::KeyPress, Qt::Key_Left, false);
    SendKey(*window, QEvent::KeyPress, Qt::Key_Right, false);
    const int both = window->game().position().x;
    QTRY_VERIFY(window->game().position().x >= both + 2);
    SendKey(*window, QEvent::KeyRelease, Qt::Key_Right, false);
    const int left = window->game().position().x;
    QTRY_VERIFY(window->game().position().x <= left - 2);
    SendKey(*window, QEvent::KeyRelease, Qt::Key_Left, false);
}

void TestWindowComfort::ownRepeatLetsGoOnPauseAndFocusLoss() {
    auto window = ShowWindow();
    window->SetKeyRepeat(true, 150, 30);
    StartWithoutTicks(*window);
    SendKey(*window, QEvent::KeyPress, Qt::Key_Down, false);  // drop one row, held
    Trigger(*window, "Pause");
    const int y = window->game().position().y;
    QTest::qWait(300);
    Trigger(*window, "Pause");  // playing again: the key was let go while paused
    QTest::qWait(300);
    QCOMPARE(window->game().position().y, y);

    SendKey(*window, QEvent::KeyPress, Qt::Key_Down, false);
    window->ApplicationActivated(false);  // the release will go to another program
    const int held = window->game().position().y;
    QTest::qWait(300);
    QCOMPARE(window->game().position().y, held);
}

void TestWindowComfort::withoutOwnRepeatTheDesktopsRepeatsAct() {
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    const int x = window->game().position().x;
    SendKey(*window, QEvent::KeyPress, Qt::Key_Left, false);
    SendKey(*window, QEvent::KeyPress, Qt::Key_Left, true);
    SendKey(*window, QEvent::KeyPress, Qt::Key_Left, true);
    QCOMPARE(window->game().position().x, x - 3);
    QTest::qWait(300);
    QCOMPARE(window->game().position().x, x - 3);
}

void TestWindowComfort::boundKeysPlayRepeatAndTakeTheirKeys() {
    config_->Write("[Bindings]\nLeft=A\nPause=Q\n");
    auto window = ShowWindow();
    window->SetKeyRepeat(true, 150, 30);
    window->settings().SizeX = 20;
    Trigger(*window, "Stop");
    StartWithoutTicks(*window);
    const int start = window->game().position().x;
    // The arrow the binding took from the move does nothing; A moves, and repeats when held.
    SendKey(*window, QEvent::KeyPress, Qt::Key_Left, false);
    SendKey(*window, QEvent::KeyRelease, Qt::Key_Left, false);
    QCOMPARE(window->game().position().x, start);
    SendKey(*window, QEvent::KeyPress, Qt::Key_A, false);
    QCOMPARE(window->game().position().x, start - 1);
    QTRY_VERIFY(window->game().position().x <= start - 3);
    SendKey(*window, QEvent::KeyRelease, Qt::Key_A, false);
    const int released = window->game().position().x;
    QTest::qWait(200);
    QCOMPARE(window->game().position().x, released);
    // The menu's Pause answers to Q only.
    const QList<QAction*> actions = window->actions();
    for (QAction* action : actions) {
        if (action->shortcuts().contains(QKeySequence(Qt::Key_P))) {
            QFAIL(qPrintable("P is still the shortcut of " + action->text()));
        }
    }
    QVERIFY(std::any_of(actions.begin(), actions.end(),
                        [](QAction* a) { return a->shortcut() == QKeySequence(Qt::Key_Q); }));
}

void TestWindowComfort::boundPadButtonsActAsTheyGoDown() {
    config_->Write("[Bindings]\nLeft=Button5\nRotateUp=Button3\n");
    auto window = ShowWindow();
    window->settings().SizeX = 20;
    Trigger(*window, "Stop");
    StartWithoutTicks(*window);
    constexpr uint16_t kCentre = 32768;
    const int start = window->game().position().x;
    window->game().queue().current = {1, 2, 3};  // three colours: a rotation shows
    const Piece piece = window->game().queue().current;
    // Button 1 lost its rotation to button 3: the joystick rule no longer sees it.
    window->PadInput(1, kCentre, kCentre);
    window->PadInput(0, kCentre, kCentre);
    QCOMPARE(window->game().queue().current, piece);
    // Button 3 rotates as it goes down, once, however long it is held.
    window->PadInput(4, kCentre, kCentre);
    const Piece rotated = window->game().queue().current;
    QVERIFY(rotated != piece);
    window->PadInput(4, kCentre, kCentre);
    QCOMPARE(window->game().queue().current, rotated);
    window->PadInput(0, kCentre, kCentre);
    // Button 5 moves left, and held it repeats at the game's pace: a pad has no repeat.
    window->PadInput(16, kCentre, kCentre);
    QCOMPARE(window->game().position().x, start - 1);
    QTRY_VERIFY(window->game().position().x <= start - 3);
    window->PadInput(0, kCentre, kCentre);
    const int released = window->game().position().x;
    QTest::qWait(300);
    QCOMPARE(window->game().position().x, released);
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowComfort)
#include "tst_window_comfort.moc"

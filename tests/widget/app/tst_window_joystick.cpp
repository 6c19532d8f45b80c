// The joystick poller through SDL's virtual joysticks: a joystick there at start is opened,
// and its stick and buttons become moves; a game controller plugged in after start, pulled
// out and plugged in again moves the piece each time; without a joystick nothing is polled.
#include <SDL.h>

#include <QTest>

#include "app/input/joystick_poller.h"
#include "tests/support/virtual_pad.h"
#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

// Counts timer events delivered on the window thread: a poll is one.
class TimerEventCounter : public QObject {
  public:
    TimerEventCounter() { qApp->installEventFilter(this); }
    ~TimerEventCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == QEvent::Timer ? 1 : 0;
        return false;
    }
};

// Counts the timer events of the joystick poller's own timers.
class PollerTimerCounter : public QObject {
  public:
    PollerTimerCounter() { qApp->installEventFilter(this); }
    ~PollerTimerCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

    // Whether a stretch of `ms` went by without one, waiting for it up to ten seconds: a
    // released joystick may still be read once or twice.
    bool FallsQuietFor(int ms) {
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired();) {
            const int before = count;
            QTest::qWait(ms);
            if (count == before) {
                return true;
            }
        }
        return false;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Timer && qobject_cast<JoystickPoller*>(watched->parent())) {
            ++count;
        }
        return false;
    }
};

}  // namespace

class TestWindowJoystick : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0); }
    void cleanupTestCase() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void noJoystickNoPolling();
    void virtualStickAndButtonsMoveThePiece();
    void controllerPluggedInAfterStartMovesThePieceEachTimeItIsIn();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestWindowJoystick::noJoystickNoPolling() {
    QCOMPARE(SDL_NumJoysticks(), 0);
    TestServices services;
    auto window = ShowWindow(services);
    window->OpenDevices();
    QCOMPARE(services.sounds->prepared, 0);  // nobody has touched the window yet
    TimerEventCounter timers;
    QTest::qWait(200);  // a poller would have ticked a dozen times
    QCOMPARE(timers.count, 0);
    StartWithoutTicks(*window);
    Trigger(*window, "Pause");
    QTest::qWait(200);
    QCOMPARE(timers.count, 0);
}

void TestWindowJoystick::virtualStickAndButtonsMoveThePiece() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
    QVERIFY2(index >= 0, SDL_GetError());
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    QVERIFY2(stick != nullptr, SDL_GetError());

    TestServices services;
    auto window = ShowWindow(services);
    window->OpenDevices();
    // A joystick plays without a key or a click: the sound gets ready as it opens.
    QCOMPARE(services.sounds->prepared, 1);
    {
        TimerEventCounter timers;  // the poller runs while a joystick is there, in every state
        QTRY_VERIFY_WITH_TIMEOUT(timers.count > 3, 10000);
    }
    StartWithoutTicks(*window);
    const int x0 = window->game().position().x;

    SDL_JoystickSetVirtualAxis(stick, 0, -32768);  // stick to the left
    QTRY_VERIFY_WITH_TIMEOUT(window->game().position().x < x0, 10000);
    SDL_JoystickSetVirtualAxis(stick, 0, 0);
    QTest::qWait(100);
    const int x1 = window->game().position().x;
    QTest::qWait(100);
    QCOMPARE(window->game().position().x, x1);  // centred: it stays

    // Three different colours, so that a rotation always shows (a rolled piece may be 2 2 2).
    window->game().queue().current = {1, 2, 3};
    const Piece before = window->game().queue().current;
    SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);  // button 1 rotates up
    QTRY_VERIFY_WITH_TIMEOUT(window->game().queue().current != before, 10000);
    SDL_JoystickSetVirtualButton(stick, 0, SDL_RELEASED);

    const int y0 = window->game().position().y;
    SDL_JoystickSetVirtualAxis(stick, 1, 32767);  // pulled back: drops one row per poll
    QTRY_VERIFY_WITH_TIMEOUT(window->game().position().y > y0, 10000);
    SDL_JoystickSetVirtualAxis(stick, 1, 0);

    window->close();
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
}

void TestWindowJoystick::controllerPluggedInAfterStartMovesThePieceEachTimeItIsIn() {
    QCOMPARE(SDL_NumJoysticks(), 0);
    TestServices services;
    auto window = ShowWindow(services);  // no joystick yet
    StartWithoutTicks(*window);
    PollerTimerCounter polls;
    QTest::qWait(200);
    QCOMPARE(polls.count, 0);

    // In, out, in again: the D-pad moves the piece to one side, then to the other.
    const struct {
        int dpad;
        int direction;
    } rounds[] = {{SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1}};
    for (const auto& round : rounds) {
        test::VirtualPad pad(test::VirtualPad::Kind::Controller);
        QVERIFY2(pad.Attached(), SDL_GetError());
        const int x0 = window->game().position().x;
        pad.SetButton(round.dpad, true);
        QTRY_VERIFY_WITH_TIMEOUT((window->game().position().x - x0) * round.direction > 0, 10000);
        pad.SetButton(round.dpad, false);
        // A joystick plays without a key or a click: the sound gets ready as one opens.
        QVERIFY(services.sounds->prepared > 0);

        pad.Detach();
        QVERIFY2(polls.FallsQuietFor(200), "the joystick is still polled after it has gone");
    }
    window->close();
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowJoystick)
#include "tst_window_joystick.moc"

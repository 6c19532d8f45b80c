// The poller with a stand-in joystick: it opens a joystick present at start, one plugged in
// later when the device folder changes (udev may finish with it a little after) or when the
// library tells of it from another thread, releases one that is removed and opens it again,
// and looks for none at all while nothing tells it to.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <mutex>
#include <thread>

#include "app/input/joystick_poller.h"

using namespace tumbix;

namespace {

// The stand-in joystick's state, shared by the test, its opener and its device.
struct StandIn {
    bool present = false;   // what the opener finds
    int readyAfter = 0;     // openings that still find nothing (udev not done)
    bool attached = false;  // the open device's answer
    int opens = 0;          // calls of the opener
    int reads = 0;          // reads of an open device
    bool libraryLoaded = true;
    std::mutex newsMutex;
    std::function<void()> news;  // the library's callback while its watch lives
};

class StandInDevice : public JoystickDevice {
  public:
    explicit StandInDevice(std::shared_ptr<StandIn> s) : s_(std::move(s)) {}
    bool Read(int32_t& buttons, uint16_t& x, uint16_t& y) override {
        ++s_->reads;
        if (!s_->attached) {
            return false;
        }
        buttons = 1;
        x = 0;
        y = 65535;
        return true;
    }

  private:
    std::shared_ptr<StandIn> s_;
};

class StandInWatch : public JoystickChangeWatch {
  public:
    StandInWatch(std::shared_ptr<StandIn> s, std::function<void()> news) : s_(std::move(s)) {
        std::lock_guard<std::mutex> lock(s_->newsMutex);
        s_->news = std::move(news);
    }
    ~StandInWatch() override {
        std::lock_guard<std::mutex> lock(s_->newsMutex);
        s_->news = nullptr;
    }

  private:
    std::shared_ptr<StandIn> s_;
};

// The library's news, as SDL would send it from one of its threads.
void NewsFromAnotherThread(StandIn& s) {
    std::thread([&s] {
        std::lock_guard<std::mutex> lock(s.newsMutex);
        if (s.news) {
            s.news();
        }
    }).join();
}

JoystickSources SourcesOf(const std::shared_ptr<StandIn>& s, const QString& folder) {
    JoystickSources sources;
    sources.open = [s]() -> std::unique_ptr<JoystickDevice> {
        ++s->opens;
        if (!s->present || s->readyAfter-- > 0) {
            return nullptr;
        }
        s->attached = true;
        return std::make_unique<StandInDevice>(s);
    };
    sources.watch = [s](std::function<void()> news) -> std::unique_ptr<JoystickChangeWatch> {
        if (!s->libraryLoaded) {
            return nullptr;
        }
        return std::make_unique<StandInWatch>(s, std::move(news));
    };
    sources.nodeFolder = folder;
    return sources;
}

// The settle checks after a node change, with a margin.
constexpr int kSettleWindowMs = 100 + 500 + 1500 + 700;

}  // namespace

class TestJoystickPoller : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void joystickPresentAtStartIsPolled();
    void nothingIsLookedForWhileNothingChanges();
    void nodeChangeOpensAJoystickOnceUdevIsDone_data();
    void nodeChangeOpensAJoystickOnceUdevIsDone();
    void removedIsReleasedAndPluggedInAgainIsUsed();
    void libraryNewsOpensAJoystick();
    void releaseStopsFollowing();

  private:
    void Start() {
        poller_ = std::make_unique<JoystickPoller>(
            [this](int32_t buttons, uint16_t x, uint16_t y) {
                ++messages_;
                last_ = {buttons, x, y};
            },
            SourcesOf(s_, folder_));
        attached_ = std::make_unique<QSignalSpy>(poller_.get(), &JoystickPoller::Attached);
        poller_->Open();
    }
    void PlugNode(const QString& name) {
        QFile node(folder_ + "/" + name);
        QVERIFY(node.open(QIODevice::WriteOnly));
    }

    std::unique_ptr<QTemporaryDir> root_;
    QString folder_;
    std::shared_ptr<StandIn> s_;
    std::unique_ptr<JoystickPoller> poller_;
    std::unique_ptr<QSignalSpy> attached_;
    int messages_ = 0;
    std::tuple<int32_t, uint16_t, uint16_t> last_{};
};

void TestJoystickPoller::init() {
    root_ = std::make_unique<QTemporaryDir>();
    folder_ = root_->path();
    s_ = std::make_shared<StandIn>();
    messages_ = 0;
}

void TestJoystickPoller::cleanup() {
    attached_.reset();
    poller_.reset();
}

void TestJoystickPoller::joystickPresentAtStartIsPolled() {
    s_->present = true;
    Start();
    QVERIFY(poller_->IsOpen());
    QCOMPARE(attached_->count(), 1);
    QTRY_VERIFY(messages_ >= 5);
    QCOMPARE(last_, std::make_tuple(1, uint16_t{0}, uint16_t{65535}));
    QCOMPARE(s_->opens, 1);
}

void TestJoystickPoller::nothingIsLookedForWhileNothingChanges() {
    Start();
    QVERIFY(!poller_->IsOpen());
    s_->present = true;  // there, but nothing tells of it
    QTest::qWait(300);
    QCOMPARE(s_->opens, 1);
    QCOMPARE(messages_, 0);
    QVERIFY(!poller_->IsOpen());
}

void TestJoystickPoller::nodeChangeOpensAJoystickOnceUdevIsDone_data() {
    QTest::addColumn<int>("readyAfter");  // checks after the change that still find nothing
    QTest::addColumn<bool>("opened");
    QTest::newRow("ready at once") << 0 << true;
    QTest::newRow("ready at the second look") << 1 << true;
    QTest::newRow("ready at the last look") << 2 << true;
    QTest::newRow("never ready while looked for") << 3 << false;
}

void TestJoystickPoller::nodeChangeOpensAJoystickOnceUdevIsDone() {
    QFETCH(int, readyAfter);
    QFETCH(bool, opened);
    Start();
    QCOMPARE(s_->opens, 1);
    s_->present = true;
    s_->readyAfter = readyAfter;
    PlugNode("event5");
    if (opened) {
        QTRY_VERIFY_WITH_TIMEOUT(poller_->IsOpen(), 10000);
        QTRY_VERIFY(messages_ > 0);
        QCOMPARE(attached_->count(), 1);
    }
    QTest::qWait(kSettleWindowMs);  // the looks are over: no more, whatever they found
    QCOMPARE(poller_->IsOpen(), opened);
    QCOMPARE(s_->opens, 1 + std::min(readyAfter + 1, 3));
}

void TestJoystickPoller::removedIsReleasedAndPluggedInAgainIsUsed() {
    s_->present = true;
    Start();
    QVERIFY(poller_->IsOpen());
    QTRY_VERIFY(messages_ > 0);

    s_->attached = false;  // pulled out
    s_->present = false;
    QTRY_VERIFY(!poller_->IsOpen());
    QCOMPARE(s_->opens, 2);  // one look for another joystick, at once
    const int reads = s_->reads;
    const int messages = messages_;
    QTest::qWait(300);
    QCOMPARE(s_->reads, reads);  // nothing polled
    QCOMPARE(messages_, messages);

    s_->present = true;  // plugged in again
    PlugNode("js0");
    QTRY_VERIFY_WITH_TIMEOUT(poller_->IsOpen(), 10000);
    QTRY_VERIFY(messages_ > messages);
    QCOMPARE(attached_->count(), 2);
}

void TestJoystickPoller::libraryNewsOpensAJoystick() {
    s_->libraryLoaded = false;  // as before SDL is loaded: the library has no news to give
    Start();
    QVERIFY(!s_->news);
    s_->libraryLoaded = true;  // loaded meanwhile (for the sound, say)
    PlugNode("event2");        // a keyboard: the looks find nothing, but the watch starts
    QTRY_VERIFY_WITH_TIMEOUT(s_->news != nullptr, 10000);
    QTest::qWait(kSettleWindowMs);
    const int opens = s_->opens;

    s_->present = true;  // one the device folder does not show (SDL's virtual joystick)
    NewsFromAnotherThread(*s_);
    QTRY_VERIFY_WITH_TIMEOUT(poller_->IsOpen(), 10000);
    QCOMPARE(s_->opens, opens + 1);
    QTRY_VERIFY(messages_ > 0);
}

void TestJoystickPoller::releaseStopsFollowing() {
    Start();
    QVERIFY(s_->news);
    poller_->Release();
    QVERIFY(!s_->news);  // the library's watch has ended
    s_->present = true;
    PlugNode("event1");
    QTest::qWait(kSettleWindowMs);
    QCOMPARE(s_->opens, 1);
    QVERIFY(!poller_->IsOpen());
}

QTEST_GUILESS_MAIN(TestJoystickPoller)
#include "tst_joystick_poller.moc"

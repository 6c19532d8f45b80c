// The watch on the device folder, with real inotify on temporary folders: nodes that come, go,
// are renamed or change hands are told of, a folder that appears later or is made again is
// watched, and what happens beside the folder is not told of.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/input/device_node_watch.h"

using namespace tumbix;

namespace {

// Long enough for inotify's news to arrive on an idle machine; only the cases that expect no
// news wait it out.
constexpr int kQuietMs = 300;
constexpr int kNewsMs = 5000;

void Touch(const QString& path) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

}  // namespace

class TestDeviceNodeWatch : public QObject {
    Q_OBJECT

  private slots:
    void nodeNews_data();
    void nodeNews();
    void folderThatAppearsLaterIsWatched();
    void folderMadeAgainIsWatched();

  private:
    // Waits for news; false when none comes within `ms`.
    static bool NewsWithin(QSignalSpy& spy, int ms) { return !spy.isEmpty() || spy.wait(ms); }
};

using Step = std::function<void(const QString& folder)>;
Q_DECLARE_METATYPE(Step)

void TestDeviceNodeWatch::nodeNews_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("told");
    QTest::newRow("a node comes") << Step([](const QString& f) { Touch(f + "/event7"); }) << true;
    QTest::newRow("a node goes") << Step([](const QString& f) { QFile::remove(f + "/event0"); })
                                 << true;
    QTest::newRow("a node changes hands (udev sets it up)")
        << Step([](const QString& f) { ::chmod(QFile::encodeName(f + "/event0"), 0660); }) << true;
    QTest::newRow("a node is renamed")
        << Step([](const QString& f) { QFile::rename(f + "/event0", f + "/js0"); }) << true;
    QTest::newRow("something beside the folder")
        << Step([](const QString& f) { Touch(f + "/../beside"); }) << false;
    QTest::newRow("a node is only read") << Step([](const QString& f) {
        QFile node(f + "/event0");
        QVERIFY(node.open(QIODevice::ReadOnly));
        node.readAll();
    }) << false;
}

void TestDeviceNodeWatch::nodeNews() {
    QFETCH(Step, step);
    QFETCH(bool, told);
    QTemporaryDir root;
    const QString folder = root.path() + "/input";
    QVERIFY(QDir().mkpath(folder));
    Touch(folder + "/event0");
    DeviceNodeWatch watch(folder);
    QVERIFY(watch.Watching());
    QSignalSpy news(&watch, &DeviceNodeWatch::Changed);
    step(folder);
    QCOMPARE(NewsWithin(news, told ? kNewsMs : kQuietMs), told);
}

void TestDeviceNodeWatch::folderThatAppearsLaterIsWatched() {
    QTemporaryDir root;
    const QString folder = root.path() + "/input";
    DeviceNodeWatch watch(folder);
    QVERIFY(watch.Watching());
    QSignalSpy news(&watch, &DeviceNodeWatch::Changed);
    Touch(root.path() + "/mice");  // beside it, while it is missing
    QVERIFY(!NewsWithin(news, kQuietMs));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(NewsWithin(news, kNewsMs));
    news.clear();
    Touch(folder + "/event3");
    QVERIFY(NewsWithin(news, kNewsMs));
}

void TestDeviceNodeWatch::folderMadeAgainIsWatched() {
    QTemporaryDir root;
    const QString folder = root.path() + "/input";
    QVERIFY(QDir().mkpath(folder));
    DeviceNodeWatch watch(folder);
    QSignalSpy news(&watch, &DeviceNodeWatch::Changed);
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(NewsWithin(news, kNewsMs));
    QTest::qWait(50);  // the folder's watch has ended: the parent's is on
    news.clear();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(NewsWithin(news, kNewsMs));
    QTest::qWait(50);
    news.clear();
    Touch(folder + "/js0");
    QVERIFY(NewsWithin(news, kNewsMs));
}

QTEST_GUILESS_MAIN(TestDeviceNodeWatch)
#include "tst_device_node_watch.moc"

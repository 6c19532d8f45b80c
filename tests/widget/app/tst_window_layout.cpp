// The main window's layout as a function of the well's size, read from the option file or
// set through a board reset, and the counters that every reset sets to zero.
#include <QLineEdit>
#include <QTest>

#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

class TestWindowLayout : public QObject {
    Q_OBJECT

  private slots:
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void geometryForSize_data();
    void geometryForSize();
    void sizeChangedInTheRecordTakesEffectAtTheNextReset();
    void countersReadZeroAfterEveryReset_data();
    void countersReadZeroAfterEveryReset();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestWindowLayout::geometryForSize_data() {
    QTest::addColumn<QByteArray>("stored");  // SizeX, SizeY as the file holds them
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("gg");
    QTest::addColumn<QPoint>("ng");
    QTest::addColumn<QPoint>("panel");
    QTest::newRow("defaults: 8 x 25") << QByteArray() << QSize(221, 404) << QRect(0, 2, 128, 400)
                                      << QPoint(150, 14) << QPoint(138, 78);
    QTest::newRow("1 x 21") << QByteArray("SizeX=1\nSizeY=21\n") << QSize(109, 340)
                            << QRect(0, 2, 16, 336) << QPoint(38, 14) << QPoint(26, 78);
    QTest::newRow("80 x 50") << QByteArray("SizeX=80\nSizeY=50\n") << QSize(1373, 804)
                             << QRect(0, 2, 1280, 800) << QPoint(1302, 14) << QPoint(1290, 78);
    // Values below the dialog's range are raised by the reset; values above it are read as
    // the dialog's largest, so a hand-edited file cannot ask for a window of gigabytes.
    QTest::newRow("SizeX 0, SizeY 5: 1 x 21")
        << QByteArray("SizeX=0\nSizeY=5\n") << QSize(109, 340) << QRect(0, 2, 16, 336)
        << QPoint(38, 14) << QPoint(26, 78);
    QTest::newRow("SizeX 100, SizeY 60: 80 x 50")
        << QByteArray("SizeX=100\nSizeY=60\n") << QSize(1373, 804) << QRect(0, 2, 1280, 800)
        << QPoint(1302, 14) << QPoint(1290, 78);
    QTest::newRow("SizeX not a number: 8")
        << QByteArray("SizeX=eight\n") << QSize(221, 404) << QRect(0, 2, 128, 400)
        << QPoint(150, 14) << QPoint(138, 78);
}

void TestWindowLayout::geometryForSize() {
    QFETCH(QByteArray, stored);
    QFETCH(QSize, client);
    QFETCH(QRect, gg);
    QFETCH(QPoint, ng);
    QFETCH(QPoint, panel);
    // The layout's own sizes are those at 1x, which a first start may exceed on a big screen.
    config_->Write("[Setup]\nZoom=1\n" + stored);
    auto window = ShowWindow();
    QCOMPARE(window->clientArea()->size(), client);
    QCOMPARE(window->wellCanvas()->geometry(), gg);
    QCOMPARE(window->wellCanvas()->Canvas().size(), gg.size());
    QCOMPARE(window->previewCanvas()->geometry(), QRect(ng, QSize(48, 48)));
    QWidget* counters = window->counterPanel();
    QCOMPARE(counters->geometry(), QRect(panel, QSize(73, 259)));
    // The panel ends 3 pixels above the bottom of the smallest client area.
    QVERIFY(counters->geometry().bottom() + 1 <= client.height() - 3);
    // The window fits its client area and the menu: nothing is cut off or left over.
    QTRY_COMPARE(window->size().width(), client.width());
}

void TestWindowLayout::sizeChangedInTheRecordTakesEffectAtTheNextReset() {
    config_->Write("[Setup]\nZoom=1\n");
    auto window = ShowWindow();
    window->settings().SizeX = 1;
    window->settings().SizeY = 21;
    QCOMPARE(window->clientArea()->size(), QSize(221, 404));  // nothing until the reset
    Trigger(*window, "Stop");
    QCOMPARE(window->clientArea()->size(), QSize(109, 340));
    QCOMPARE(window->previewCanvas()->x(), 38);
    QCOMPARE(window->counterPanel()->x(), 26);
}

void TestWindowLayout::countersReadZeroAfterEveryReset_data() {
    QTest::addColumn<QString>("reset");
    QTest::newRow("Stop") << "Stop";
    QTest::newRow("Start after a game over") << "Start";
    QTest::newRow("settings dialog") << "Settings";
}

void TestWindowLayout::countersReadZeroAfterEveryReset() {
    QFETCH(QString, reset);
    auto window = ShowWindow();
    const std::array<const char*, 4> zero = {"00000", "00000", "00000", "00"};
    for (Counter c : {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa}) {
        QCOMPARE(window->counterBox(c)->text(), QString(zero[static_cast<size_t>(c)]));
    }
    // A game that ends leaves its counters standing in Idle.
    StartWithoutTicks(*window);
    QCOMPARE(PlayToGameOver(*window), QStringList{"   GameOver!"});
    QCOMPARE(window->windowTitle(), Title(GameState::Idle));
    QCOMPARE(window->counterBox(Counter::Kazu)->text(), QString("00001"));

    ModalCloser closer;
    Trigger(*window, reset.toLatin1().constData());
    for (Counter c : {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa}) {
        QCOMPARE(window->counterBox(c)->text(), QString(zero[static_cast<size_t>(c)]));
    }
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"

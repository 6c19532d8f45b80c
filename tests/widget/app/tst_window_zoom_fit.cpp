// The zoom against the screen, run on offscreen screens of 1280 x 1024 and 1920 x 1200: a
// first start opens at the largest zoom whose window fits, the zooms that do not fit are
// greyed and refused, and a chosen zoom too big for this screen or well is shown smaller but
// kept.
#include <QAction>
#include <QScreen>
#include <QTest>

#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

// The zooms on offer for a well, by the screen's height: bit z-1 set for zoom z.
struct Offer {
    int sizeX;
    int sizeY;
    int on1024;
    int on1200;
};

constexpr Offer kOffers[] = {
    {8, 25, 0b0011, 0b0011},   // 3x is 1212 pixels high before the menu bar
    {8, 21, 0b0011, 0b0111},   // 3x is 1032 high: only the taller screen holds it
    {40, 21, 0b0001, 0b0011},  // the width decides: 2x is 1466 wide
    {60, 21, 0b0001, 0b0001},  // 2x is 2106 wide: 1x, whatever else
};

int OfferedHere(const Offer& offer) {
    const int height = QGuiApplication::primaryScreen()->availableGeometry().height();
    return height >= 1200 ? offer.on1200 : offer.on1024;
}

int Largest(int mask) {
    int zoom = 1;
    for (int z = 1; z <= 4; ++z) {
        if (mask & (1 << (z - 1))) {
            zoom = z;
        }
    }
    return zoom;
}

int Offered(const MainWindow& window) {
    int mask = 0;
    for (int z = 1; z <= 4; ++z) {
        QAction* action = window.zoomAction(z);
        if (action->isEnabled()) {
            mask |= 1 << (z - 1);
        } else if (action->toolTip().isEmpty()) {
            qWarning("the greyed %dx says nothing about why", z);
            return -1;
        }
    }
    return mask;
}

bool WhollyOnScreen(const MainWindow& window) {
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

QByteArray WellOptions(const Offer& offer) {
    return "[Setup]\nSizeX=" + QByteArray::number(offer.sizeX) +
           "\nSizeY=" + QByteArray::number(offer.sizeY) + "\n";
}

}  // namespace

class TestWindowZoomFit : public QObject {
    Q_OBJECT

  private slots:
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void firstStartOpensAtTheLargestZoomThatFits_data();
    void firstStartOpensAtTheLargestZoomThatFits();
    void aZoomThatDoesNotFitIsRefused();
    void aStoredZoomTooBigIsShownSmallerAndKept_data();
    void aStoredZoomTooBigIsShownSmallerAndKept();
    void aBiggerWellShowsASmallerZoomUntilTheWellShrinks();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestWindowZoomFit::firstStartOpensAtTheLargestZoomThatFits_data() {
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < std::size(kOffers); ++i) {
        QTest::addRow("%d x %d", kOffers[i].sizeX, kOffers[i].sizeY) << int(i);
    }
}

void TestWindowZoomFit::firstStartOpensAtTheLargestZoomThatFits() {
    QFETCH(int, index);
    const Offer& offer = kOffers[index];
    config_->Write(WellOptions(offer));
    {
        auto window = ShowWindow();
        QCOMPARE(window->Zoom(), Largest(OfferedHere(offer)));
        QCOMPARE(window->ChosenZoom(), 0);
        QCOMPARE(Offered(*window), OfferedHere(offer));
        QVERIFY(window->zoomAction(window->Zoom())->isChecked());
        QTRY_VERIFY2(WhollyOnScreen(*window),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(window->frameGeometry().x())
                                    .arg(window->frameGeometry().y())
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())));
    }
    // Nothing was chosen, so nothing is kept: a larger screen opens larger.
    QVERIFY2(!config_->Read().contains("Zoom"), config_->Read().constData());
}

void TestWindowZoomFit::aZoomThatDoesNotFitIsRefused() {
    auto window = ShowWindow();
    QCOMPARE(window->Zoom(), 2);
    QTest::keyClick(window->windowHandle(), Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(window->Zoom(), 2);
    QTest::keyClick(window->windowHandle(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(window->Zoom(), 2);
    QVERIFY(WhollyOnScreen(*window));
    QVERIFY(!config_->Read().contains("Zoom"));
    // A zoom on offer acts, and is kept.
    QTest::keyClick(window->windowHandle(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(window->Zoom(), 1);
    QVERIFY2(config_->Read().contains("Zoom=1"), config_->Read().constData());
}

void TestWindowZoomFit::aStoredZoomTooBigIsShownSmallerAndKept_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("1x") << 1 << 1;
    QTest::newRow("2x") << 2 << 2;
    QTest::newRow("3x") << 3 << 2;
    QTest::newRow("4x") << 4 << 2;
}

void TestWindowZoomFit::aStoredZoomTooBigIsShownSmallerAndKept() {
    QFETCH(int, stored);
    QFETCH(int, shown);
    config_->Write("[Setup]\nZoom=" + QByteArray::number(stored) + "\n");
    {
        auto window = ShowWindow();
        QCOMPARE(window->Zoom(), shown);
        QCOMPARE(window->ChosenZoom(), stored);
        QVERIFY(window->zoomAction(shown)->isChecked());
        window->SetKeyRepeat(true, 150, 30);  // a write of the comfort options
    }
    QVERIFY2(config_->Read().contains("Zoom=" + QByteArray::number(stored)),
             config_->Read().constData());
}

void TestWindowZoomFit::aBiggerWellShowsASmallerZoomUntilTheWellShrinks() {
    config_->Write("[Setup]\nZoom=4\nSizeY=21\n");
    auto window = ShowWindow();
    const int shown = Largest(OfferedHere(kOffers[1]));
    QCOMPARE(window->Zoom(), shown);
    window->settings().SizeX = 60;
    Trigger(*window, "Stop");  // the board reset takes the new size
    QCOMPARE(window->Zoom(), 1);
    QTRY_VERIFY(WhollyOnScreen(*window));
    QCOMPARE(Offered(*window), 0b0001);
    window->settings().SizeX = 8;
    Trigger(*window, "Stop");
    QCOMPARE(window->Zoom(), shown);
    QCOMPARE(window->ChosenZoom(), 4);
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowZoomFit)
#include "tst_window_zoom_fit.moc"

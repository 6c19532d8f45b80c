// Playing without telling colours apart and at a quieter level: the symbol layer drawn in the
// well and the preview, the sound level handed to the player, both kept for the next start.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "app/volume_dialog.h"
#include "resources/tiles/tile_images.h"
#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

QAction* MenuAction(MainWindow& window, const char* name) {
    QAction* action = window.findChild<QAction*>(QString::fromLatin1(name));
    if (action == nullptr) {
        qFatal("no menu entry %s", name);
    }
    return action;
}

// Tile k of the fruit design with its mark, as a canvas holds it.
QImage MarkedTile(int k) {
    return LoadMarkedTileImage(TileResourceName(TileDesign::Fruit, k), k)
        .convertToFormat(QImage::Format_RGB32);
}

// Runs `act` on the volume dialog once it is open, from the event loop its exec runs.
void WithVolumeDialog(std::function<void(VolumeDialog&)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* dialog = qobject_cast<VolumeDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start(10);
}

}  // namespace

class TestWindowAccess : public QObject {
    Q_OBJECT

  private slots:
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void symbolsAreOffByDefaultAndMarkTheWellAndThePreviewWhenOn();
    void volumeReachesThePlayerAndIsKept_data();
    void volumeReachesThePlayerAndIsKept();
    void volumeDialogPausesTriesTheLevelAndCancelTakesItBack();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestWindowAccess::symbolsAreOffByDefaultAndMarkTheWellAndThePreviewWhenOn() {
    {
        auto window = ShowWindow();
        QVERIFY(!window->Symbols());
        QVERIFY(!MenuAction(*window, "symbolsAction")->isChecked());
        StartWithoutTicks(*window);
        const PiecePosition at = window->game().position();
        const int k = window->game().queue().current[0];
        QVERIFY(WellSquare(*window, at.x, at.y) == Tile(k));

        // On in play: the picture is rebuilt at once, the game goes on untouched.
        MenuAction(*window, "symbolsAction")->trigger();
        QVERIFY(window->Symbols());
        QVERIFY(WellSquare(*window, at.x, at.y) == MarkedTile(k));
        QVERIFY(MarkedTile(k) != Tile(k));
        const auto& next = window->game().queue().next;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(PreviewSquare(*window, 1, i) == MarkedTile(next[static_cast<size_t>(2 - i)]));
        }
        QCOMPARE(window->windowTitle(), Title(GameState::Playing));
        QVERIFY(config_->Read().contains("Symbols=1"));
    }
    // Kept: the next start draws the marks, also after the design is loaded again.
    auto again = ShowWindow();
    QVERIFY(again->Symbols());
    QVERIFY(MenuAction(*again, "symbolsAction")->isChecked());
    StartWithoutTicks(*again);
    const PiecePosition at = again->game().position();
    QVERIFY(WellSquare(*again, at.x, at.y) == MarkedTile(again->game().queue().current[0]));
    again->SetSymbols(false);
    QVERIFY(WellSquare(*again, at.x, at.y) == Tile(again->game().queue().current[0]));
    QVERIFY(config_->Read().contains("Symbols=0"));
}

void TestWindowAccess::volumeReachesThePlayerAndIsKept_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("volume");
    QTest::newRow("none: full") << QByteArray() << 100;
    QTest::newRow("40") << QByteArray("[Setup]\nVolume=40\n") << 40;
    QTest::newRow("0: silent") << QByteArray("[Setup]\nVolume=0\n") << 0;
    QTest::newRow("150: full") << QByteArray("[Setup]\nVolume=150\n") << 100;
    QTest::newRow("-5: silent") << QByteArray("[Setup]\nVolume=-5\n") << 0;
    QTest::newRow("not a number: full") << QByteArray("[Setup]\nVolume=loud\n") << 100;
}

void TestWindowAccess::volumeReachesThePlayerAndIsKept() {
    QFETCH(QByteArray, stored);
    QFETCH(int, volume);
    if (!stored.isEmpty()) {
        config_->Write(stored);
    }
    TestServices services;
    services.sounds->volume = -1;
    {
        auto window = ShowWindow(services);
        QCOMPARE(window->Volume(), volume);
        QCOMPARE(services.sounds->volume, volume);  // handed over as the player opened
        window->SetVolume(70);
        QCOMPARE(services.sounds->volume, 70);
    }
    QVERIFY2(config_->Read().contains("Volume=70"), config_->Read().constData());
    TestServices next;
    auto again = ShowWindow(next);
    QCOMPARE(next.sounds->volume, 70);
}

void TestWindowAccess::volumeDialogPausesTriesTheLevelAndCancelTakesItBack() {
    TestServices services;
    auto window = ShowWindow(services);
    window->SetVolume(80);
    StartWithoutTicks(*window);

    // Cancelled: the level tried is heard, then the one before comes back.
    bool seen = false;
    WithVolumeDialog([&](VolumeDialog& dialog) {
        seen = true;
        QCOMPARE(window->windowTitle(), Title(GameState::Paused));  // a piece does not wait
        QCOMPARE(dialog.Percent(), 80);
        dialog.findChild<QSlider*>("volumeSlider")->setValue(30);
        QCOMPARE(dialog.findChild<QSpinBox*>("volumeNumber")->value(), 30);
        const size_t played = services.sounds->played.size();
        dialog.findChild<QPushButton*>("tryButton")->click();
        QCOMPARE(services.sounds->volume, 30);
        QCOMPARE(services.sounds->played.size(), played + 1);
        dialog.reject();
    });
    MenuAction(*window, "volumeAction")->trigger();
    QTRY_VERIFY(seen);
    QTRY_COMPARE(window->Volume(), 80);
    QCOMPARE(services.sounds->volume, 80);

    // Accepted: the new level holds and is kept.
    seen = false;
    WithVolumeDialog([&](VolumeDialog& dialog) {
        seen = true;
        dialog.SetPercent(25);
        dialog.accept();
    });
    MenuAction(*window, "volumeAction")->trigger();
    QTRY_VERIFY(seen);
    QTRY_COMPARE(window->Volume(), 25);
    QCOMPARE(services.sounds->volume, 25);
    QVERIFY(config_->Read().contains("Volume=25"));
    QCOMPARE(window->windowTitle(), Title(GameState::Paused));  // still paused: P plays on
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowAccess)
#include "tst_window_access.moc"

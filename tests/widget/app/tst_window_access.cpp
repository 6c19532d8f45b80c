// Playing without telling colours apart and at a quieter level: the symbol layer drawn in the
// well and the preview, the sound level handed to the player, both kept for the next start.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/dialogs/volume_dialog.h"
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
    void storedAndChangedLevelsReachTheDevice();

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

// The whole way from the stored option to the samples SDL's disk driver writes: the window,
// the late player, the module and SDL. Two landings, the first at the stored 50 %, the second
// after the level was set to 100 %.
void TestWindowAccess::storedAndChangedLevelsReachTheDevice() {
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("device.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", device.toUtf8());
    config_->Write("[Setup]\nVolume=50\n");
    {
        TestServices services;
        services.openSound = &OpenSoundThroughSdl;
        auto window = ShowWindow(services);
        StartWithoutTicks(*window);
        // Two pieces of six colours one on the other: two landings and nothing else (a random
        // pair could erase a run, or be a bomb, and sound louder).
        window->game().queue().current = {1, 2, 3};
        window->game().queue().next = {4, 5, 6};
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);  // lands: the landing sound
        QTRY_VERIFY(!window->InStep());
        QTest::qWait(300);
        window->SetVolume(100);
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        QTRY_VERIFY(!window->InStep());
        QTest::qWait(300);
    }  // the player closes the device, which writes out the rest
    qputenv("SDL_AUDIODRIVER", "dummy");

    QFile file(device);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::vector<int> out(static_cast<size_t>(bytes.size()) / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        int16_t sample = 0;
        std::memcpy(&sample, bytes.constData() + 2 * i, 2);
        out[i] = sample;
    }
    // Each landing sound lasts 75 ms, the two 300 ms apart: the loudest sample of each.
    const auto burst = [&out](size_t from) {
        size_t start = from;
        while (start < out.size() && std::abs(out[start]) < 200) {
            ++start;
        }
        int peak = 0;
        for (size_t i = start; i < std::min(out.size(), start + 44100 / 10); ++i) {
            peak = std::max(peak, std::abs(out[i]));
        }
        return std::pair<size_t, int>(start, peak);
    };
    const auto [first, half] = burst(0);
    const auto [second, full] = burst(first + 44100 / 5);
    QVERIFY2(second < out.size(), "the second landing sound never reached the device");
    QVERIFY2(full >= 5000 && full <= 11000, qPrintable(QString::number(full)));
    QVERIFY2(std::abs(half - full / 2) <= 1,
             qPrintable(QStringLiteral("%1 at 50 %, %2 at 100 %").arg(half).arg(full)));
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowAccess)
#include "tst_window_access.moc"

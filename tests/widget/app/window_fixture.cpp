// Helpers shared by the main window's tests.
#include "tests/widget/app/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include "app/window/window_title.h"
#include "core/game_state.h"
#include "core/layout.h"
#include "resources/tiles/tile_images.h"
#include "settings/settings_store.h"

namespace tumbix::test {

// The previous value is kept before the location is pointed at the temporary folder, so the
// destructor can put it back.
TempConfig::TempConfig() : previous_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
}

TempConfig::~TempConfig() {
    qputenv("XDG_CONFIG_HOME", previous_);
}

QString TempConfig::FilePath() const {
    // The file sits in its own folder inside the location, and Write creates that folder.
    return dir_.path() + "/Kelpor/Tumbix.conf";
}

void TempConfig::Write(const QByteArray& text) const {
    QDir().mkpath(dir_.path() + "/Kelpor");
    QFile file(FilePath());
    // A configuration that cannot be written stops the whole test run.
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write the test configuration");
    }
    // WriteOnly truncates the file, so it holds exactly the text given.
    file.write(text);
}

QByteArray TempConfig::Read() const {
    QFile file(FilePath());
    // A missing file reads as empty, so a test can check that nothing was written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

MainWindowServices TestServices::Make() const {
    MainWindowServices services;
    services.timerDevice = MakeTimerDevice();
    services.store = std::make_unique<SettingsStore>();
    // The default player gets a copy of the shared log pointer, so every player made writes to the
    // same log the test holds.
    services.openSound = openSound ? openSound : [log = sounds]() -> std::unique_ptr<SoundPlayer> {
        return std::make_unique<FakeSoundPlayer>(log);
    };
    services.dataFolder = data->path();
    return services;
}

std::unique_ptr<MainWindow> ShowWindow(const TestServices& services) {
    auto window = std::make_unique<MainWindow>(services.Make());
    window->show();
    // A window that is not exposed only causes a warning; the test goes on, and its own checks
    // decide.
    if (!QTest::qWaitForWindowExposed(window.get())) {
        qWarning("the main window was not exposed");
    }
    // Devices are opened after the window is shown, as after its first frame.
    window->OpenDevices();
    return window;
}

void Trigger(MainWindow& window, const char* command) {
    const std::pair<const char*, Command> names[] = {
        {"Start", Command::Start}, {"Stop", Command::Stop},         {"Pause", Command::Pause},
        {"Exit", Command::Exit},   {"Settings", Command::Settings}, {"Help", Command::Help},
        {"About", Command::About}, {"Daily", Command::Daily}};
    for (const auto& [name, value] : names) {
        if (qstrcmp(name, command) == 0) {
            window.action(value)->trigger();
            return;
        }
    }
    // An unknown name stops the run rather than doing nothing.
    qFatal("no menu command %s", command);
}

void TickToEnd(MainWindow& window) {
    // The tick handler is called directly instead of waiting for the timer. The step may go on
    // through the event loop, so the wait lasts until InStep is false, up to 10 seconds.
    window.Timer1Timer();
    if (!QTest::qWaitFor([&] { return !window.InStep(); }, 10000)) {
        qWarning("the step never ended");
    }
}

void StartWithoutTicks(MainWindow& window) {
    Trigger(window, "Start");
    // This is the longest period the timer device allows, so no tick arrives by itself.
    window.timer1().SetInterval(window.timer1().DeviceMaxPeriod());
}

namespace {

QImage Square(const QImage& canvas, int left, int top) {
    QImage square = canvas.copy(left, top, kTileSize, kTileSize);
    // The copy keeps the canvas's device pixel ratio; setting it to 1 makes it a plain image like
    // a tile picture.
    square.setDevicePixelRatio(1);
    return square;
}

}  // namespace

QImage WellSquare(const MainWindow& window, int x, int y) {
    // Cell (2, 3) starts at pixel (2 × kTileSize, 3 × kTileSize) of the canvas.
    return Square(window.wellCanvas()->Canvas(), kTileSize * x, kTileSize * y);
}

QImage PreviewSquare(const MainWindow& window, int c, int i) {
    return Square(window.previewCanvas()->Canvas(), kTileSize * c, kTileSize * i);
}

QImage Tile(int k, int design) {
    return LoadTileImage(TileResourceName(DesignOfStored(design), k))
        .convertToFormat(QImage::Format_RGB32);
}

bool IsBlack(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops alpha, so only the colour counts. An empty image counts as black.
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) {
                return false;
            }
        }
    }
    return true;
}

QString Title(GameState state) {
    return TitleText(state);
}

void FillColumn(MainWindow& window, int x, int fromRow) {
    Board& board = window.game().board();
    for (int y = fromRow; y < board.SizeY(); ++y) {
        // Even rows get 4 and odd rows 5, so no two vertical neighbours match.
        board.SetCell(x, y, y % 2 == 0 ? 4 : 5);
    }
}

QStringList PlayToGameOver(MainWindow& window) {
    const int x = window.game().position().x;
    // The piece is put in the top row, above the filled column, so it lands there.
    window.game().position().y = 0;
    window.game().queue().current = {1, 2, 3};
    FillColumn(window, x, 1);
    // Created before the tick, so the game-over box is closed and its text noted.
    ModalCloser closer;
    TickToEnd(window);
    return closer.texts;
}

ModalCloser::ModalCloser() {
    connect(&timer_, &QTimer::timeout, this, &ModalCloser::CloseActive);
    // Polls every 20 ms for an active modal window.
    timer_.start(20);
}

void ModalCloser::CloseActive() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // There is nothing to do when no modal dialog is active or it is not yet visible.
    if (dialog == nullptr || !dialog->isVisible()) {
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        texts << box->text();
        sizes << box->size();
        box->accept();
    } else {
        dialogs << dialog->metaObject()->className();
        dialog->reject();
    }
}

}  // namespace tumbix::test

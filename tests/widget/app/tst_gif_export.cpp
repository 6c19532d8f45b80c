// The animated GIF of a record: read back with giflib, its frames drawn one over the other as
// a player shows them, its size, its delays, and its last picture against the window's own
// drawing of the record's final counters; altered and malformed records; the GIF's builder;
// and the high-score window's 書き出し....
#include <gif_lib.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/dialogs/high_score_window.h"
#include "app/export/gif_export.h"
#include "app/export/gif_movie.h"
#include "app/picture/client_area_picture.h"
#include "core/layout.h"
#include "records/record_reader.h"
#include "tests/widget/app/window_fixture.h"

using namespace tumbix;

namespace {

const QString kRecord = QStringLiteral(TUMBIX_RECORDS_DIR "/release-1.24-a.tsim");

std::string ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// A GIF as a player shows it: each frame's picture once drawn over the ones before, where it
// is not transparent.
struct PlayedGif {
    int width = 0;
    int height = 0;
    bool loops = false;  // a looping extension is present
    std::vector<int> delaysCs;
    std::vector<QImage> pictures;
};

PlayedGif Play(const QString& path) {
    PlayedGif played;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    if (gif == nullptr || DGifSlurp(gif) != GIF_OK) {
        if (gif != nullptr) {
            DGifCloseFile(gif, &error);
        }
        return played;
    }
    played.width = gif->SWidth;
    for (int e = 0; e < gif->ExtensionBlockCount; ++e) {  // blocks after the last image
        played.loops =
            played.loops || gif->ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE;
    }
    played.height = gif->SHeight;
    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            played.loops = played.loops || block.Function == APPLICATION_EXT_FUNC_CODE;
        }
        GraphicsControlBlock control;
        DGifSavedExtensionToGCB(gif, i, &control);
        played.delaysCs.push_back(control.DelayTime);
        const ColorMapObject* map =
            image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& d = image.ImageDesc;
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                const int entry = image.RasterBits[y * d.Width + x];
                if (entry == control.TransparentColor) {
                    continue;  // the frame before shows through
                }
                const GifColorType c = map->Colors[entry];
                canvas.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        played.pictures.push_back(canvas.copy());
    }
    DGifCloseFile(gif, &error);
    return played;
}

// How far apart two pictures of one size are: the largest difference of a colour channel.
int Farthest(const QImage& a, const QImage& b) {
    int farthest = a.size() == b.size() ? 0 : 255;
    for (int y = 0; farthest < 255 && y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            farthest = std::max({farthest, std::abs(qRed(p) - qRed(q)),
                                 std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return farthest;
}

// Long enough to wait for in the window: a record of a real game with each turn of a piece
// made three times over many more times (a piece turned three times is as before), each a
// tenth of a second after the last, so that it replays to the same end.
std::string LongRecord() {
    std::istringstream lines(ReadText(kRecord));
    std::string record;
    for (std::string line; std::getline(lines, line);) {
        record += line + '\n';
        if (line.rfind("key 37", 0) == 0 || line.rfind("key 39", 0) == 0) {
            for (int turn = 0; turn < 999; ++turn) {
                record += "key 88  # +100\n";
            }
        }
    }
    return record;
}

void WriteText(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

// An export in its own process, waited for at most this long.
constexpr int kExportWaitMs = 60000;

// The colours of the counters' smoothed text beyond the palette's 255 are drawn as the nearest
// kept one: a picture read back is the exporter's within this of every channel.
constexpr int kNearColour = 24;

int64_t Sum(const std::vector<int>& values) {
    int64_t sum = 0;
    for (const int v : values) {
        sum += v;
    }
    return sum;
}

}  // namespace

class GifExportTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void aRealGameAtEachZoom_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }

    void aRealGameAtEachZoom() {
        QFETCH(int, zoom);
        const QString out = dir_.filePath(QStringLiteral("game-%1.gif").arg(zoom));
        const GifExportResult result = ExportGifFile(kRecord, out, {zoom, 1});
        QCOMPARE(result.status, 0);
        QVERIFY2(result.message.contains("wrote"), qPrintable(result.message));

        const PlayedGif gif = Play(out);
        const WindowLayout layout = LayoutFor(8, 25);
        QCOMPARE(gif.width, layout.clientWidth * zoom);
        QCOMPARE(gif.height, layout.clientHeight * zoom);
        QCOMPARE(static_cast<int>(gif.pictures.size()), result.frames);
        QVERIFY2(result.frames > 100, qPrintable(QString::number(result.frames)));
        QVERIFY(!gif.loops);  // played once
        // No delay a player would stretch to a tenth of a second; the delays add up to the
        // replay's own time and the final hold, rounding carried from frame to frame.
        for (const int delay : gif.delaysCs) {
            QVERIFY2(delay >= kGifShortestDelayCs, qPrintable(QString::number(delay)));
        }
        QCOMPARE(Sum(gif.delaysCs), (result.playMs + kExportFinalHoldMs + 5) / 10);

        // The last frame as read back is the exporter's last picture, its tiles exactly.
        const QImage last = result.lastPicture.convertToFormat(QImage::Format_RGB32);
        QVERIFY2(Farthest(gif.pictures.back(), last) <= kNearColour,
                 qPrintable(QString::number(Farthest(gif.pictures.back(), last))));
        const QRect well(layout.well.left * zoom + 2 * zoom, layout.well.top * zoom,
                         layout.well.width * zoom - 2 * zoom, layout.well.height * zoom);
        QCOMPARE(gif.pictures.back().copy(well), last.copy(well));
        // Its counter panel is the window's drawing of the counters the record states.
        const std::string stated = ReadRecord(ReadText(kRecord)).finalCounters;
        QCOMPARE(result.finalCounters, stated);
        ClientAreaPicture reference(zoom);
        std::istringstream words(stated);
        for (int i = 0; i < 4; ++i) {
            std::string text;
            words >> text;
            reference.SetCounterText(static_cast<Counter>(i), text);
        }
        const QRect panel(layout.panel.left * zoom, layout.panel.top * zoom,
                          layout.panel.width * zoom, layout.panel.height * zoom);
        const QImage shownPanel = gif.pictures.back().copy(panel);
        QVERIFY2(Farthest(shownPanel, reference.Render().copy(panel)) <= kNearColour,
                 qPrintable(QString::number(Farthest(shownPanel, reference.Render().copy(panel)))));
        // ... which the zeros of the first frame, a game just started, are not.
        QCOMPARE(Farthest(gif.pictures.front().copy(panel), shownPanel), 255);
    }

    void aFasterPaceMakesAShorterGame() {
        const GifExportResult normal = ExportGifFile(kRecord, dir_.filePath("1.gif"), {1, 1});
        const GifExportResult fast = ExportGifFile(kRecord, dir_.filePath("4.gif"), {1, 4});
        QCOMPARE(fast.status, 0);
        QVERIFY2(
            fast.playMs * 2 < normal.playMs,
            qPrintable(
                QStringLiteral("%1 ms at 4x, %2 ms at 1x").arg(fast.playMs).arg(normal.playMs)));
        QCOMPARE(fast.finalCounters, normal.finalCounters);
        QCOMPARE(fast.lastPicture, normal.lastPicture);
    }

    void anAlteredOrMalformedRecordWritesNothing() {
        const std::string record = ReadText(kRecord);
        std::string altered = record;
        const size_t counters = altered.rfind("#= counters ");
        QVERIFY(counters != std::string::npos);
        altered[counters + 16] = altered[counters + 16] == '9' ? '8' : '9';
        const struct {
            const char* name;
            std::string text;
            int status;
        } cases[] = {
            {"altered end", altered, 1},
            {"an end cut off", record.substr(0, record.find("#= counters")), 1},
            {"malformed", "size 8 25\njump\n", 2},
            {"a script's line", "size 8 25\ncell 0 0 1\nstart\n", 2},
        };
        const QString out = dir_.filePath("kept.gif");
        QFile kept(out);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("not replaced");
        kept.close();
        for (const auto& c : cases) {
            const GifExportResult result = ExportGif(c.text, out, {1, 1});
            QVERIFY2(result.status == c.status, c.name);
            QVERIFY2(!result.message.isEmpty(), c.name);
            QCOMPARE(QString::fromStdString(ReadText(out)), QStringLiteral("not replaced"));
        }
        const GifExportResult missing = ExportGifFile(dir_.filePath("none.tsim"), out, {1, 1});
        QCOMPARE(missing.status, 2);
        const GifExportResult unwritable =
            ExportGifFile(kRecord, dir_.filePath("no/such/folder/a.gif"), {1, 1});
        QCOMPARE(unwritable.status, 1);
        QVERIFY(unwritable.message.contains("cannot write"));
    }

    // A record is read as the table reads one: a pipe, a device, a folder or a file larger
    // than a record can be is refused at once with the reason, never read or waited on. The
    // GIF replaces only a regular file or makes a new one: a pipe, a folder or a link to a
    // device is left as it was.
    void exportSourcesAndOutputs() {
        const QString fifo = dir_.filePath("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = dir_.filePath("zero.tsim");
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        const QString huge = dir_.filePath("huge.tsim");
        {
            QFile file(huge);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64{65} << 20));  // sparse: costs no disk
        }
        const QString gif = dir_.filePath("out.gif");
        const struct {
            const char* name;
            QString record;
            const char* reason;
        } sources[] = {
            {"a pipe", fifo, "not a regular file"},
            {"a link to /dev/zero", zero, "not a regular file"},
            {"a folder", dir_.path(), "not a regular file"},
            {"larger than a record", huge, "larger than 67108864 bytes"},
            {"missing", dir_.filePath("none.tsim"), "No such file"},
        };
        for (const auto& c : sources) {
            const GifExportResult result = ExportGifFile(c.record, gif, {1, 1});
            QVERIFY2(result.status == 2, c.name);
            QVERIFY2(result.message.contains(QLatin1String(c.reason)),
                     qPrintable(QLatin1String(c.name) + ": " + result.message));
            QVERIFY2(!QFile::exists(gif), c.name);
        }

        const QString deviceLink = dir_.filePath("null.gif");
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), deviceLink));
        const struct {
            const char* name;
            QString path;
        } outputs[] = {
            {"a pipe", fifo}, {"a folder", dir_.path()}, {"a link to /dev/null", deviceLink}};
        for (const auto& c : outputs) {
            const GifExportResult result = ExportGifFile(kRecord, c.path, {1, 1});
            QVERIFY2(result.status == 1, c.name);
            QVERIFY2(result.message.contains(QLatin1String("not a regular file")),
                     qPrintable(QLatin1String(c.name) + ": " + result.message));
        }
        QVERIFY(QFileInfo(fifo).isFile() == false && QFileInfo(fifo).exists());
        QCOMPARE(QFileInfo(deviceLink).symLinkTarget(), QStringLiteral("/dev/null"));
        QVERIFY(!QDir(dir_.path()).entryList({QStringLiteral("*tumbix-save*")}).size());

        // A link to a regular file: the file is replaced, the link stays.
        const QString target = dir_.filePath("target.gif");
        const QString link = dir_.filePath("link.gif");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        QVERIFY(QFile::link(target, link));
        QCOMPARE(ExportGifFile(kRecord, link, {1, 1}).status, 0);
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(target).size() > 100);
    }

    // Pictures shown too briefly are left out, delays round to hundredths with the rounding
    // carried on, a picture like the one before only lengthens it, and each frame stores only
    // the rectangle that changed.
    void theMoviesFramesAndDelays() {
        QImage black(20, 10, QImage::Format_RGB32);
        black.fill(Qt::black);
        QImage dot = black;
        dot.setPixel(3, 4, qRgb(255, 0, 0));
        QImage other = black;
        other.setPixel(15, 8, qRgb(0, 0, 255));
        GifMovie movie;
        movie.Show(black, 0);
        movie.Show(dot, 14);     // 1 hundredth after the first: takes its place
        movie.Show(black, 104);  // 10
        movie.Show(black, 216);  // no change: the frame before lasts longer
        movie.Show(other, 333);  // 33 - 10 = 23 hundredths after the one before
        const QByteArray bytes = movie.Finish(338);
        QCOMPARE(movie.Coalesced(), 1);
        const QString out = dir_.filePath("movie.gif");
        QFile file(out);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const PlayedGif gif = Play(out);
        QCOMPARE(gif.delaysCs, (std::vector<int>{10, 23, kGifShortestDelayCs}));
        QCOMPARE(gif.pictures[0], dot);
        QCOMPARE(gif.pictures[1], black);
        QCOMPARE(gif.pictures[2], other);
        QCOMPARE(movie.ColourCount(), 3);

        int error = 0;
        GifFileType* read = DGifOpenFileName(out.toLocal8Bit().constData(), &error);
        QVERIFY(read != nullptr && DGifSlurp(read) == GIF_OK);
        const GifImageDesc& second = read->SavedImages[1].ImageDesc;
        QCOMPARE(QRect(second.Left, second.Top, second.Width, second.Height), QRect(3, 4, 1, 1));
        const GifImageDesc& third = read->SavedImages[2].ImageDesc;
        QCOMPARE(QRect(third.Left, third.Top, third.Width, third.Height), QRect(15, 8, 1, 1));
        DGifCloseFile(read, &error);
    }

    // More colours than a GIF holds: each further one is drawn as the nearest known.
    void coloursBeyondThePaletteTakeTheNearest() {
        QImage ramp(300, 1, QImage::Format_RGB32);
        for (int x = 0; x < 300; ++x) {
            ramp.setPixel(x, 0, qRgb(x < 256 ? x : 255, x < 256 ? 0 : x - 255, 0));
        }
        GifMovie movie;
        movie.Show(ramp, 0);
        const QByteArray bytes = movie.Finish(100);
        QCOMPARE(movie.ColourCount(), 300);
        const QString out = dir_.filePath("ramp.gif");
        QFile file(out);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QImage shown = Play(out).pictures.at(0);
        // Equally used colours: the first 255 are kept, the last entry being the transparent.
        QCOMPARE(shown.pixel(200, 0), ramp.pixel(200, 0));
        QCOMPARE(shown.pixel(254, 0), ramp.pixel(254, 0));
        QCOMPARE(shown.pixel(255, 0), qRgb(254, 0, 0));
        QCOMPARE(shown.pixel(299, 0), qRgb(254, 0, 0));  // (255, 44, 0): nearest of those kept
    }

    // The picture is drawn again in part when only tiles changed: it must be what drawing
    // every widget gives, through tiles, counters, a bigger well and a design change.
    void aPartDrawnPictureIsTheWholeDrawing() {
        ClientAreaPicture picture(2);
        QCOMPARE(picture.Render(), picture.RenderAll());
        const struct {
            int x, y, k;
            const char* score;
        } steps[] = {{0, -1, 3, nullptr}, {0, 0, 5, nullptr},  {7, 24, 8, "00012"},
                     {3, 10, 1, nullptr}, {3, 10, 0, "00345"}, {0, 24, 7, nullptr}};
        for (const auto& step : steps) {
            picture.DrawTile(step.x, step.y, step.k);
            picture.DrawPreviewTile(step.k % 3, step.k);
            if (step.score != nullptr) {
                picture.SetCounterText(Counter::Score, step.score);
            }
            QCOMPARE(picture.Render(), picture.RenderAll());
        }
        picture.FitLayout(12, 30);
        picture.SetDesign(TileDesign::Blocks);
        picture.DrawTile(11, 29, 4);
        QCOMPARE(picture.Render().size(),
                 QSize(LayoutFor(12, 30).clientWidth * 2, LayoutFor(12, 30).clientHeight * 2));
        picture.DrawTile(0, 0, 2);
        QCOMPARE(picture.Render(), picture.RenderAll());
        QCOMPARE(picture.CounterTexts(), std::string("00345 00000 00000 00"));
    }

    // The picture is built apart from the window: around the well and the preview (the counter
    // panel, its labels and boxes, the background and the sunken box) it must be the window's
    // own client area, pixel for pixel.
    void thePictureIsTheWindowsClientArea() {
        auto window = test::ShowWindow();
        QVERIFY(window->isVisible());
        const QImage shown =
            window->clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ClientAreaPicture picture(1);
        QImage drawn = picture.RenderAll();
        QCOMPARE(drawn.size(), shown.size());
        QPainter blank(&drawn);
        for (const TileCanvas* canvas : {window->wellCanvas(), window->previewCanvas()}) {
            // The canvases' pictures are the window's to hold: take them over unchanged.
            blank.drawImage(canvas->pos(), shown.copy(canvas->geometry()));
        }
        blank.end();
        QCOMPARE(drawn, shown);
    }

    void theHighScoreWindowExportsTheChosenRow() {
        HighScore row;
        row.game.score = 101;
        row.date = "2026-12-16 17:23:48";
        row.record = "release-1.24-a.tsim";
        HighScoreWindow window({{row, true}}, 0, nullptr);
        window.SetExportSource(QStringLiteral(TUMBIX_RECORDS_DIR), 2);
        window.SetExportProgram(QStringLiteral(TUMBIX_PROGRAM));
        QSignalSpy ended(&window, &HighScoreWindow::exportEnded);
        QString suggested;
        const QString out = dir_.filePath("chosen.gif");
        window.SetFileChooser([&](QWidget*, const QString& offered) {
            suggested = offered;
            return out;
        });
        window.show();
        QVERIFY(window.exportButton()->isEnabled());
        QCOMPARE(window.exportButton()->text(), QStringLiteral("書き出し..."));
        window.exportButton()->click();
        QVERIFY2(suggested.endsWith("/tumbix-2026-12-16_17-23-48.gif"), qPrintable(suggested));
        // The export runs beside the window, which shows how far it has come meanwhile.
        QVERIFY(window.exportProgress() != nullptr);
        QVERIFY(!window.exportButton()->isEnabled());
        QVERIFY(ended.wait(kExportWaitMs));
        QCOMPARE(ended.takeFirst().at(0).toInt(), 0);
        QVERIFY(window.exportButton()->isEnabled());
        const PlayedGif gif = Play(out);
        QCOMPARE(gif.width, LayoutFor(8, 25).clientWidth * 2);
        QVERIFY(gif.pictures.size() > 1);
        // The result is said in a box over the window.
        QMessageBox* box = window.findChild<QMessageBox*>();
        QVERIFY(box != nullptr);
        QVERIFY2(box->text().contains("書き出しました"), qPrintable(box->text()));
        box->close();

        // A cancelled chooser writes nothing; no row chosen, no export.
        window.SetFileChooser([](QWidget*, const QString&) { return QString(); });
        QFile::remove(out);
        window.exportButton()->click();
        QVERIFY(window.exportProgress() == nullptr);
        QVERIFY(!QFile::exists(out));
        HighScoreWindow empty({}, std::nullopt, nullptr);
        QVERIFY(!empty.exportButton()->isEnabled());
    }

    // A long export answers Cancel, and ends when the window that started it ends; either
    // way nothing is written, not even its temporary file. The window's own loop runs on
    // meanwhile: the progress arrives through it.
    void aLongExportIsCancelledOrEndsWithTheWindow() {
        const QString record = dir_.filePath("long.tsim");
        WriteText(record, LongRecord());
        HighScore row;
        row.record = "long.tsim";
        for (const bool cancel : {true, false}) {
            auto window = std::make_unique<HighScoreWindow>(
                std::vector<HighScoreWindow::Row>{{row, true}}, 0, nullptr);
            window->SetExportSource(dir_.path(), 1);
            window->SetExportProgram(QStringLiteral(TUMBIX_PROGRAM));
            const QString out = dir_.filePath(cancel ? "cancelled.gif" : "closed.gif");
            window->SetFileChooser([&](QWidget*, const QString&) { return out; });
            QSignalSpy ended(window.get(), &HighScoreWindow::exportEnded);
            window->show();
            window->exportButton()->click();
            QProgressDialog* progress = window->exportProgress();
            QVERIFY(progress != nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, kExportWaitMs);
            if (cancel) {
                QPushButton* cancelButton = progress->findChild<QPushButton*>();
                QVERIFY(cancelButton != nullptr);
                cancelButton->click();
                QVERIFY(ended.wait(kExportWaitMs));
                QCOMPARE(ended.takeFirst().at(0).toInt(), kGifExportStopped);
                QVERIFY(window->findChild<QMessageBox*>() == nullptr);  // nothing to say
                QVERIFY(window->exportButton()->isEnabled());
            } else {
                window.reset();  // stops the export before it is gone
            }
            QVERIFY(!QFile::exists(out));
            QCOMPARE(QDir(dir_.path())
                         .entryList({QFileInfo(out).fileName() + '*'}, QDir::Files | QDir::Hidden),
                     QStringList());
        }
    }

    // A new game closes the table: its export goes on beside the game's window, which then
    // says what was written.
    void anExportOutlivesItsTable() {
        QWidget game;
        HighScore row;
        row.date = "2026-12-16 17:23:48";
        row.record = "release-1.24-a.tsim";
        QPointer<HighScoreWindow> window = new HighScoreWindow({{row, true}}, 0, &game);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->SetExportSource(QStringLiteral(TUMBIX_RECORDS_DIR), 1);
        window->SetExportProgram(QStringLiteral(TUMBIX_PROGRAM));
        const QString out = dir_.filePath("outlived.gif");
        window->SetFileChooser([&](QWidget*, const QString&) { return out; });
        game.show();
        window->show();
        window->exportButton()->click();
        window->close();
        QTRY_VERIFY(window == nullptr);  // the table is gone
        QTRY_VERIFY_WITH_TIMEOUT(game.findChild<QMessageBox*>() != nullptr, kExportWaitMs);
        QVERIFY2(game.findChild<QMessageBox*>()->text().contains("書き出しました"),
                 qPrintable(game.findChild<QMessageBox*>()->text()));
        QCOMPARE(Play(out).width, LayoutFor(8, 25).clientWidth);
    }

    // The export's own process: its progress lines, and a termination signal that stops it
    // before it writes anything and ends it as that signal does.
    void theExportProcessReportsProgressAndAnswersSignals() {
        const QString record = dir_.filePath("long.tsim");
        WriteText(record, LongRecord());
        const QString out = dir_.filePath("signalled.gif");
        QProcess process;
        process.start(QStringLiteral(TUMBIX_PROGRAM), {"--export-gif", record, out, "--progress"});
        QVERIFY(process.waitForStarted());
        QByteArray seen;
        while (!seen.contains("progress 1") && process.waitForReadyRead(kExportWaitMs)) {
            seen += process.readAllStandardOutput();
        }
        QVERIFY2(seen.startsWith("progress 0\n"), seen.left(200).constData());
        process.terminate();
        QVERIFY(process.waitForFinished(kExportWaitMs));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);  // ended by the signal
        QVERIFY(process.readAllStandardError().contains("no GIF written"));
        QVERIFY(!QFile::exists(out));
        QCOMPARE(QDir(dir_.path()).entryList({"signalled.gif*"}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

  private:
    QTemporaryDir dir_;
};

QTEST_MAIN(GifExportTest)
#include "tst_gif_export.moc"

// Replaying a record into GIF frames.
#include "app/export/gif_export.h"

#include <sys/prctl.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string_view>

#include "app/export/gif_movie.h"
#include "app/picture/client_area_picture.h"
#include "files/replace_file.h"
#include "records/record_store.h"
#include "session/headless.h"
#include "session/session.h"
#include "session/verify.h"

namespace tumbix {

namespace {

// The design the record's setup lines choose before its first event.
TileDesign DesignOf(const ReplayScript& script) {
    int32_t bmp = SettingsRecord().Bmp;
    for (const ReplayStep& step : script.steps) {
        if (step.IsEvent()) {
            break;
        }
        if (step.command.kind == ScriptCommand::Kind::Set && step.command.option->field == "Bmp") {
            bmp = step.command.value;
        }
    }
    return DesignOfStored(bmp);
}

QString Seconds(int64_t ms) {
    return QString::number(static_cast<double>(ms) / 1000.0, 'f', 1);
}

// Whether the output path is one an export must not write: anything but a regular file (a
// device such as /dev/null, a pipe, a folder), which replacing would destroy or fill.
bool OutputPathFault(const QString& path, std::string* why) {
    struct stat info {};
    const std::string name = QFile::encodeName(path).toStdString();
    if (::stat(name.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return false;  // a new file, or a regular one to replace
    }
    *why = name + ": not a regular file; an export replaces only a regular file or makes a new one";
    return true;
}

// An export's work in three parts, the share each takes of the progress: the check of the
// record, its replay into pictures, the GIF's encoding.
constexpr int kCheckedAt = 100;
constexpr int kReplayedAt = 900;

// Whether the export is to go on, telling progress (when given) where it stands: at `from`
// plus `done` (0 to 1) of the way to `to`.
bool GoOn(const GifExportProgress& progress, int from, int to, double done) {
    return !progress || progress(from + static_cast<int>(std::clamp(done, 0.0, 1.0) * (to - from)));
}

GifExportResult Stopped() {
    GifExportResult stopped;
    stopped.status = kGifExportStopped;
    stopped.message = QStringLiteral("stopped before the end, no GIF written");
    return stopped;
}

}  // namespace

GifExportResult ExportGif(const std::string& recordText, const QString& path,
                          GifExportOptions options, const GifExportProgress& progress) {
    if (!GoOn(progress, 0, kCheckedAt, 0)) {
        return Stopped();
    }
    GifExportResult result;
    std::optional<ReplayScript> script;
    try {
        script = ReadRecord(recordText);
    } catch (const ScriptError& e) {
        result.status = 2;
        result.message = QStringLiteral("the record is malformed: line %1: %2")
                             .arg(e.line())
                             .arg(QString::fromStdString(e.what()));
        return result;
    }
    // Only a game that ends as its record states is worth a picture: an altered record would
    // show a game that was never played.
    const VerifyResult verified =
        VerifyReplay(*script, [&] { return !GoOn(progress, 0, kCheckedAt, 0); });
    if (!GoOn(progress, kCheckedAt, kCheckedAt, 0)) {
        return Stopped();
    }
    if (verified.status != 0) {
        result.status = verified.status;
        result.message = QStringLiteral("the record does not verify, no GIF written: %1")
                             .arg(QString::fromStdString(verified.message));
        return result;
    }

    ClientAreaPicture picture(std::clamp(options.zoom, 1, kLargestGifZoom));
    picture.SetDesign(DesignOf(*script));
    StateTimer timer;
    Session session(picture, timer);
    // The start-up steps as the record check takes them, so that the replay is the checked one.
    StartHeadless(session);
    picture.TakeChanged();  // the board before the replay is not part of it

    GifMovie movie;
    Now now;
    std::optional<int64_t> startedAt;  // the first picture of the replay, the movie's start
    const Wake wake = session.StartReplay(std::move(*script),
                                          std::clamp(options.speed, 1, kLargestGifSpeed), now);
    if (session.Replaying()) {
        // Each picture the replay leaves behind is a frame, shown from the moment it was made.
        bool goOn = true;
        RunToRest(
            session, wake, now,
            [&](const Wake&) {
                if (picture.TakeChanged()) {
                    startedAt = startedAt.value_or(now.steadyMs);
                    movie.Show(picture.Render(), now.steadyMs - *startedAt);
                }
            },
            [&] {
                goOn = goOn && GoOn(progress, kCheckedAt, kReplayedAt, session.ReplayTaken());
                return !goOn;
            });
        if (!goOn) {
            return Stopped();
        }
    }
    result.playMs = now.steadyMs - startedAt.value_or(now.steadyMs);
    result.finalCounters = picture.CounterTexts();
    result.lastPicture = picture.Render();
    if (!startedAt) {
        movie.Show(result.lastPicture, 0);  // a record without events: its one picture
    }
    const QByteArray gif = movie.Finish(result.playMs + kExportFinalHoldMs, [&](double done) {
        return GoOn(progress, kReplayedAt, 1000, done);
    });
    if (!GoOn(progress, 1000, 1000, 0)) {
        return Stopped();  // the GIF is built but not yet written: nothing is left behind
    }
    result.frames = movie.FrameCount();

    std::string why;
    if (gif.isEmpty()) {
        why = QFile::encodeName(path).toStdString() + ": the GIF could not be built";
    } else if (!OutputPathFault(path, &why)) {
        // A link to a regular file has that file replaced; the link stays.
        ReplaceFile(QFile::encodeName(path).toStdString(),
                    std::string_view(gif.constData(), static_cast<size_t>(gif.size())), true, &why);
    }
    if (!why.empty()) {
        result.status = 1;
        result.message = QStringLiteral("cannot write %1").arg(QString::fromStdString(why));
        return result;
    }
    result.message = QStringLiteral("wrote %1: %2 frames, %3 x %4, %5 s of play, %6 KB")
                         .arg(path)
                         .arg(result.frames)
                         .arg(result.lastPicture.width())
                         .arg(result.lastPicture.height())
                         .arg(Seconds(result.playMs))
                         .arg((gif.size() + 512) / 1024);
    return result;
}

GifExportResult ExportGifFile(const QString& recordPath, const QString& path,
                              GifExportOptions options, const GifExportProgress& progress) {
    std::string why;
    const std::optional<std::string> text =
        ReadRecordFile(QFile::encodeName(recordPath).toStdString(), &why);
    if (!text) {
        GifExportResult unread;
        unread.status = 2;
        unread.message =
            QStringLiteral("cannot read %1: %2").arg(recordPath, QString::fromStdString(why));
        return unread;
    }
    return ExportGif(*text, path, options, progress);
}

namespace {

// The termination signal that asked the export to stop, 0 while none has.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void AskToStop(int number) {
    stopSignal = number;
}

}  // namespace

int RunGifExport(const QString& recordPath, const QString& path, GifExportOptions options,
                 bool reportProgress) {
    const int stopSignals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction ask {};
    ask.sa_handler = AskToStop;
    sigemptyset(&ask.sa_mask);
    for (const int number : stopSignals) {
        ::sigaction(number, &ask, nullptr);
    }
    if (reportProgress) {
        // Nobody would wait for the GIF of a program that has ended.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    }
    int shown = -1;
    const GifExportResult result = ExportGifFile(recordPath, path, options, [&](int thousandths) {
        if (reportProgress && thousandths != shown) {
            shown = thousandths;
            std::printf("progress %d\n", thousandths);
            std::fflush(stdout);
        }
        return stopSignal == 0;
    });
    std::fprintf(result.status == 0 ? stdout : stderr, "tumbix: %s\n",
                 result.message.toLocal8Bit().constData());
    if (result.status == kGifExportStopped && stopSignal != 0) {
        // Ended as the signal ends a program, now that nothing is left half written.
        std::fflush(nullptr);
        ::signal(stopSignal, SIG_DFL);
        ::raise(stopSignal);
    }
    return result.status;
}

}  // namespace tumbix

// The export's process: started with --progress, read line by line, stopped by signals.
#include "app/export/gif_export_job.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "files/replace_file.h"

namespace tumbix {

namespace {

constexpr char kLinePrefix[] = "tumbix: ";
constexpr char kProgressPrefix[] = "progress ";
// How long the window waits for a killed process to be gone.
constexpr int kKilledWaitMs = 2000;

// The last "tumbix: " line of a process's output, without its prefix.
QString LastTumbixLine(const QByteArray& output) {
    QString last;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(kLinePrefix)) {
            // sizeof counts the prefix's terminating NUL, so 1 is subtracted to skip exactly the
            // visible "tumbix: ".
            last = QString::fromLocal8Bit(line.mid(int(sizeof kLinePrefix) - 1)).trimmed();
        }
    }
    return last;
}

}  // namespace

GifExportJob::GifExportJob(QString program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {}

// The job is disconnected from the process first, so that Ended and finished never run on a job
// that is being destroyed. The process gets the stop signal, then the close grace; after that it
// is killed and given kKilledWaitMs to go. A killed process may leave its temporary file, so that
// is removed here too.
GifExportJob::~GifExportJob() {
    if (Running()) {
        process_->disconnect(this);
        Stop(kExportCloseGraceMs);
        if (!process_->waitForFinished(kExportCloseGraceMs)) {
            process_->kill();
            process_->waitForFinished(kKilledWaitMs);
        }
        RemoveTemporaries();
    }
}

bool GifExportJob::Running() const {
    return process_ != nullptr && process_->state() != QProcess::NotRunning;
}

// A second Start while one export runs is ignored. Otherwise the old process is deleted and every
// per-export field is reset, so leftover output or an earlier cancel cannot leak into this export.
void GifExportJob::Start(const QString& record, const QString& gif, GifExportOptions options) {
    if (Running()) {
        return;
    }
    delete process_;
    process_ = new QProcess(this);
    gif_ = gif;
    cancelled_ = false;
    pendingOutput_.clear();
    lastLine_.clear();
    connect(process_, &QProcess::readyReadStandardOutput, this, &GifExportJob::ReadProgress);
    connect(process_, &QProcess::finished, this, &GifExportJob::Ended);
    // QProcess does not emit finished for a process that failed to start, so finished is emitted
    // here instead.
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            emit finished(1, QStringLiteral("cannot start %1: %2")
                                 .arg(QDir::toNativeSeparators(program_), process_->errorString()));
        }
    });
    // With --progress the child prints "progress N" lines and ends together with this program.
    process_->start(program_,
                    {QStringLiteral("--export-gif"), record, gif, QStringLiteral("--zoom"),
                     QString::number(options.zoom), QStringLiteral("--speed"),
                     QString::number(options.speed), QStringLiteral("--progress")});
}

void GifExportJob::Cancel() {
    if (!Running()) {
        return;
    }
    // This is set before stopping, so that Ended reports a signal-ended process as cancelled
    // rather than as unexpected.
    cancelled_ = true;
    Stop(kExportCancelGraceMs);
}

void GifExportJob::Stop(int graceMs) {
    // On Unix, terminate sends SIGTERM, which the export answers by stopping before it writes. The
    // kill timer belongs to the process, so it is dropped if the process is deleted first.
    process_->terminate();
    QTimer::singleShot(graceMs, process_, [process = process_] {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
        }
    });
}

void GifExportJob::ReadProgress() {
    // Output can arrive in pieces. For example, "progr" followed by "ess 250\n" stays buffered
    // until the newline, then gives a single progressed(250).
    pendingOutput_ += process_->readAllStandardOutput();
    int end = 0;
    while ((end = pendingOutput_.indexOf('\n')) >= 0) {
        const QByteArray line = pendingOutput_.left(end);
        pendingOutput_.remove(0, end + 1);
        if (line.startsWith(kProgressPrefix)) {
            bool number = false;
            // A line whose number does not parse is ignored; an out-of-range number is clamped to
            // 0..1000.
            const int thousandths = line.mid(int(sizeof kProgressPrefix) - 1).toInt(&number);
            if (number) {
                emit progressed(std::clamp(thousandths, 0, 1000));
            }
        } else if (line.startsWith(kLinePrefix)) {
            lastLine_ = LastTumbixLine(line);
        }
    }
}

void GifExportJob::Ended() {
    // Stdout is drained first so its last lines are counted. A line on stderr wins, because the
    // export writes its failures there.
    ReadProgress();
    const QString errorLine = LastTumbixLine(process_->readAllStandardError());
    const QString line = errorLine.isEmpty() ? lastLine_ : errorLine;
    // A normal exit carries the export's own status, even after a cancel that came too late to
    // stop it. An export that stopped itself on the signal re-raises it, so it ends as a crash
    // exit.
    if (process_->exitStatus() == QProcess::NormalExit) {
        emit finished(process_->exitCode(), line);
        return;
    }
    // Ended by a signal: ours, answered before anything was written, or anything else (a
    // crash, the kill after the grace) at any moment, the writing included.
    RemoveTemporaries();
    if (cancelled_) {
        emit finished(kGifExportStopped, QStringLiteral("cancelled, no GIF written"));
    } else {
        emit finished(1, QStringLiteral("the export ended unexpectedly, no GIF written"));
    }
}

void GifExportJob::RemoveTemporaries() const {
    const QFileInfo gif(gif_);
    const std::string name = QFile::encodeName(gif.fileName()).toStdString();
    const QDir folder = gif.absoluteDir();
    // Hidden files are listed as well; links are skipped, so only real files are removed.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!file.isSymLink() &&
            IsSaveTemporaryOf(QFile::encodeName(file.fileName()).toStdString(), name)) {
            QFile::remove(file.filePath());
        }
    }
}

}  // namespace tumbix

// An export of a record as a GIF in a process of its own (the program's --export-gif): the
// window's thread never waits for it, keeps playing while it runs and ends at once when asked.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "app/export/gif_export.h"

class QProcess;

namespace tumbix {

// How long a stopped export may take to end by itself before it is killed: when the player
// cancels, and when the window ends with one running.
inline constexpr int kExportCancelGraceMs = 1000;
inline constexpr int kExportCloseGraceMs = 300;

class GifExportJob : public QObject {
    Q_OBJECT
  public:
    // program: the game's own executable, which exports with --export-gif.
    GifExportJob(QString program, QObject* parent);
    // A running export is stopped: it writes nothing, and a half-written GIF is never left.
    ~GifExportJob() override;
    GifExportJob(const GifExportJob&) = delete;
    GifExportJob& operator=(const GifExportJob&) = delete;

    // Exports the record to gif; one export at a time.
    void Start(const QString& record, const QString& gif, GifExportOptions options);
    // Stops the export: finished follows with kGifExportStopped, within the grace (or at once
    // when it had already ended).
    void Cancel();
    bool Running() const;

  signals:
    // How far the export has come, in thousandths.
    void progressed(int thousandths);
    // The export ended, with the status of --export-gif (kGifExportStopped when cancelled) and
    // its line: what was written, or why not.
    void finished(int status, const QString& message);

  private:
    void ReadProgress();
    void Ended();
    // Stops the process: the signal it answers by writing nothing, then after graceMs the
    // one it cannot ignore.
    void Stop(int graceMs);
    // A process killed while it wrote may leave its temporary file beside the GIF.
    void RemoveTemporaries() const;

    QString program_;
    QString gif_;
    QProcess* process_ = nullptr;
    QByteArray pendingOutput_;  // stdout not yet a whole line
    QString lastLine_;          // the last "tumbix: " line on stdout or stderr
    bool cancelled_ = false;
};

}  // namespace tumbix

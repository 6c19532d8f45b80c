// Exporting a game record as an animated GIF of the window's client area: the replay driven
// by a session on a clock of its own, each change of the picture a frame at the time the
// window would show it.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

namespace tumbix {

// The largest zoom and speed an export takes.
inline constexpr int kLargestGifZoom = 4;
inline constexpr int kLargestGifSpeed = 16;

struct GifExportOptions {
    int zoom = 1;   // the layout's 1x size times this (1 to 4, as the window offers)
    int speed = 1;  // the record's pace times this (1 to 16), as the window's replay speeds it
};

// The final position stays this long as the last frame.
inline constexpr int64_t kExportFinalHoldMs = 3000;

// Told how far an export has come, in thousandths (0 to 1000), whenever that changes, and
// often in between; answers whether to go on. Called on the thread that exports.
using GifExportProgress = std::function<bool(int thousandths)>;

// The status of an export stopped by its progress before it wrote anything.
inline constexpr int kGifExportStopped = 3;

struct GifExportResult {
    // 0 written; 1 the record does not verify or the file cannot be written; 2 the record
    // cannot be read or is malformed; kGifExportStopped stopped, nothing written.
    int status = 0;
    QString message;  // one line: what was written, or why not
    int frames = 0;
    int64_t playMs = 0;         // how long the replay plays at the speed, up to its end
    std::string finalCounters;  // the counters the last frame shows: "Score Keshi Kazu Rensa"
    QImage lastPicture;         // the last frame's picture
};

// Replays the record's text and writes its GIF to path (replaced at once, or not at all).
GifExportResult ExportGif(const std::string& recordText, const QString& path,
                          GifExportOptions options, const GifExportProgress& progress = {});
// The same for a record file.
GifExportResult ExportGifFile(const QString& recordPath, const QString& path,
                              GifExportOptions options, const GifExportProgress& progress = {});
// --export-gif: exports and says what was written (stdout) or why not (stderr); returns the
// exit status, ExportGif's. A termination signal (SIGTERM, SIGINT, SIGHUP) stops the export
// before it writes anything, and then ends the program as that signal does. With
// reportProgress (--progress, for a program that runs the export and shows how far it has
// come) every change of the progress is a line "progress N" (thousandths) on stdout, and the
// export ends with the program that started it.
int RunGifExport(const QString& recordPath, const QString& path, GifExportOptions options,
                 bool reportProgress = false);

}  // namespace tumbix

// Prints how long the store takes with a large hand-kept config file: the start (reading every
// option), the settings dialog's OK (every option changed) and the close (the position).
// Usage: settings_save_bench [MEGABYTES [comments|keys]]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>

#include "settings/settings_store.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// About `megabytes` of lines the program does not know: comments, or keys of other sections.
QByteArray BigConfig(int megabytes, bool keys) {
    QByteArray text = "[Setup]\nTop=10\nLeft=20\n[Notes]\n";
    const qsizetype target = qsizetype{megabytes} << 20;
    for (int i = 0; text.size() < target; ++i) {
        text += keys ? "Note" + QByteArray::number(i) + "=a line kept by hand, with, commas\n"
                     : "; a comment line kept by hand, " + QByteArray::number(i) + "\n";
    }
    return text;
}

void Measure(const char* kind, int megabytes, bool keys) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QDir().mkpath(home.path() + "/Kelpor");
    QFile file(home.path() + "/Kelpor/Tumbix.conf");
    if (!file.open(QIODevice::WriteOnly) || file.write(BigConfig(megabytes, keys)) < 0) {
        std::fprintf(stderr, "cannot write the config\n");
        return;
    }
    file.close();

    auto start = Clock::now();
    tumbix::SettingsStore store;
    tumbix::SettingsRecord record;
    tumbix::LoadOptions(store, record);
    const double loadMs = MsSince(start);

    record.SizeX = 12;
    record.SizeY = 30;
    record.Wait = 300;
    record.Next = false;
    record.Bomb = false;
    record.Level = 50;
    record.Bmp = 1;
    record.Key = {4, 4, 4, 4, 4, 4, 4, 4, 4};
    record.Sound = false;
    record.ERASE = record.BOM = record.GND = "/snd/a,b.wav";
    start = Clock::now();
    tumbix::SaveOptions(store, record);
    const double okMs = MsSince(start);

    start = Clock::now();
    const bool saved = tumbix::SaveWindowPosition(store, 11, 21);
    const double closeMs = MsSince(start);
    std::printf(
        "settings_store kind=%s size_mb=%d load_ms=%.0f ok_ms=%.0f close_ms=%.0f saved=%d\n", kind,
        megabytes, loadMs, okMs, closeMs, saved ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::stoi(argv[1]) : 50;
    const std::string only = argc > 2 ? argv[2] : "";  // comments or keys; both when not given
    if (only != "keys") {
        Measure("comments", megabytes, false);
    }
    if (only != "comments") {
        Measure("keys", megabytes, true);
    }
    return 0;
}

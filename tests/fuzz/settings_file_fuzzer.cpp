// Any bytes as the user's config file: the options load with defaults for what cannot be
// read, nothing crashes, and loading writes nothing.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "settings/settings_store.h"

namespace {

QTemporaryDir& ScratchDir() {
    static QTemporaryDir dir;
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "settings_file_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static int round = 0;

    // A fresh folder each round: Qt caches what it read per file.
    const QString folder = ScratchDir().path() + QString("/r%1").arg(round++);
    QDir().mkpath(folder + "/Kelpor");
    const QString file = folder + "/Kelpor/Tumbix.conf";
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly)) {
            std::abort();
        }
        out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));

    tumbix::SettingsRecord record;
    {
        tumbix::SettingsStore store;
        tumbix::LoadOptions(store, record);
        tumbix::ReadWindowPosition(store, 1, 2);
    }

    QFile back(file);
    if (!back.open(QIODevice::ReadOnly) ||
        back.readAll() !=
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))) {
        std::abort();  // loading must leave the user's file as it was
    }
    QDir(folder).removeRecursively();
    return 0;
}

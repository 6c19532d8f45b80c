// The option store: text values in per-section groups, read when the file changes, replaced whole.
#include "settings/settings_store.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/bounded_file.h"
#include "files/replace_file.h"
#include "settings/settings_file_format.h"
#include "settings/settings_store_files.h"
#include "settings/settings_text.h"

namespace tumbix {

namespace {

constexpr const char* kOrganisation = "Kelpor";
constexpr const char* kApplication = "Tumbix";
// A file larger than this is no option file: it is neither read nor replaced.
constexpr size_t kMaxFileBytes = size_t{256} << 20;
// A lock held longer than this by another instance is not waited for: saves take
// milliseconds, so such a lock belongs to a program that hangs.
constexpr int kLockWaitMs = 3000;

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString KeyOf(std::string_view section, std::string_view name) {
    return Utf8(section) + QLatin1Char('/') + Utf8(name);
}

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Whether an environment variable names an absolute folder.
bool AbsoluteIn(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return !value.isEmpty() && value.startsWith('/');
}

QString UserLocation() {
    // Without a home of the user's own (HOME unset, empty or relative, as for a service or a
    // cron job), Qt's fallback is the root folder: /.config is nobody's to write, so there is
    // no location then.
    if (!AbsoluteIn("XDG_CONFIG_HOME") && !AbsoluteIn("HOME")) {
        return {};
    }
    // Where a user's configuration files are kept on this system, without opening any of them.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QLatin1String(kOrganisation) + QLatin1Char('/') +
           QLatin1String(kApplication) + QStringLiteral(".conf");
}

QString LockOf(const QString& location) {
    return location + QStringLiteral(".lock");
}

// Which file a path names at a moment: another file, or the same one changed, differs.
struct FileStamp {
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& o) const {
        return present == o.present && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The stamp of the file at path, or nothing (errno set) when it cannot be looked at.
std::optional<FileStamp> StampOf(const QString& path) {
    struct stat info {};
    if (::stat(Native(path).c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return FileStamp{};
        }
        return std::nullopt;
    }
    return FileStamp{true, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

}  // namespace

struct SettingsStore::Snapshot {
    FileStamp stamp;
    QSettings::SettingsMap values;  // with the file's image, as the format's reader gives them
};

SettingsStore::SettingsStore() : location_(UserLocation()) {
    if (InMemory()) {
        warned_ = true;
        std::fprintf(stderr,
                     "tumbix: no home folder (HOME is unset or not absolute): options are kept for "
                     "this session only\n");
        snapshot_ = std::make_unique<Snapshot>();
        return;
    }
    if (ReadableNow()) {
        RemoveLeftoverTemporaries(location_);
        Current();
    }
    if (!warned_) {
        // A lock file that is no regular file stops writes only; it is told at once all the
        // same, rather than at the close when nobody looks.
        if (const auto problem = NotARegularFile(LockOf(location_), false)) {
            warned_ = true;
            std::fprintf(stderr, "tumbix: options cannot be saved: %s\n", problem->c_str());
        }
    }
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::ReadableNow() const {
    if (InMemory()) {
        return true;
    }
    const auto problem = NotARegularFile(location_, true);
    if (problem && !warned_) {
        warned_ = true;
        std::fprintf(stderr, "tumbix: options neither read nor saved: %s\n", problem->c_str());
    }
    return !problem;
}

bool SettingsStore::WritableNow() const {
    if (!ReadableNow()) {
        return false;
    }
    const auto problem = NotARegularFile(LockOf(location_), false);
    if (problem && !warned_) {
        warned_ = true;
        std::fprintf(stderr, "tumbix: options cannot be saved: %s\n", problem->c_str());
    }
    return !problem;
}

const SettingsStore::Snapshot* SettingsStore::Current() const {
    if (InMemory()) {
        return snapshot_.get();
    }
    if (!ReadableNow()) {
        return nullptr;
    }
    const std::optional<FileStamp> stamp = StampOf(location_);
    if (!stamp) {
        if (!warned_) {
            warned_ = true;
            std::fprintf(stderr, "tumbix: options neither read nor saved: %s: %s\n",
                         qPrintable(location_), std::strerror(errno));
        }
        return nullptr;
    }
    if (snapshot_ && snapshot_->stamp == *stamp) {
        return snapshot_.get();
    }
    auto fresh = std::make_unique<Snapshot>();
    fresh->stamp = *stamp;
    if (stamp->present) {
        std::string why;
        std::optional<BoundedRead> read =
            ReadBoundedFile(Native(location_), kMaxFileBytes, true, &why);
        if (!read) {
            if (!warned_) {
                warned_ = true;
                std::fprintf(stderr, "tumbix: options neither read nor saved: %s: %s\n",
                             qPrintable(location_), why.c_str());
            }
            snapshot_.reset();
            return nullptr;
        }
        QByteArray bytes(read->bytes.data(), static_cast<qsizetype>(read->bytes.size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        ReadSettingsFile(buffer, fresh->values);
    }
    snapshot_ = std::move(fresh);
    return snapshot_.get();
}

std::optional<std::string> SettingsStore::ReadText(std::string_view section,
                                                   std::string_view name) const {
    const Snapshot* now = Current();
    if (now == nullptr) {
        return std::nullopt;
    }
    const auto value = now->values.constFind(KeyOf(section, name));
    if (value == now->values.constEnd() || value->typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value->toString().toStdString();
}

int32_t SettingsStore::ReadInteger(std::string_view section, std::string_view name,
                                   int32_t defaultValue) const {
    return ReadIntegerText(ReadText(section, name), defaultValue);
}

bool SettingsStore::ReadBool(std::string_view section, std::string_view name,
                             bool defaultValue) const {
    return ReadBoolText(ReadText(section, name), defaultValue);
}

std::string SettingsStore::ReadString(std::string_view section, std::string_view name,
                                      const std::string& defaultValue) const {
    return ReadText(section, name).value_or(defaultValue);
}

void SettingsStore::FailWrite(const std::string& why) const {
    std::fprintf(stderr, "tumbix: options not saved, %s is kept as it was: %s\n",
                 qPrintable(location_), why.c_str());
    throw StoreWriteFailed(location_.toStdString() + ": " + why);
}

void SettingsStore::WriteAll(std::span<const StoredText> values) {
    if (InMemory()) {
        for (const StoredText& value : values) {
            if (value.remove) {
                snapshot_->values.remove(KeyOf(value.section, value.name));
            } else {
                snapshot_->values.insert(KeyOf(value.section, value.name), Utf8(value.text));
            }
        }
        return;
    }
    if (!WritableNow()) {
        // Already told once, when the trouble was first seen.
        throw RegistryError("cannot store options in " + location_.toStdString());
    }
    const QString folder = QFileInfo(location_).absolutePath();
    if (!QDir().mkpath(folder)) {
        FailWrite("the folder " + folder.toStdString() + " cannot be made");
    }
    // Another instance saving at the same moment waits for this one; its values then go over
    // the file as this one leaves it.
    QLockFile lock(LockOf(location_));
    if (!lock.tryLock(kLockWaitMs)) {
        FailWrite(lock.error() == QLockFile::LockFailedError
                      ? "another program holds " + LockOf(location_).toStdString()
                      : "the lock " + LockOf(location_).toStdString() + " cannot be made");
    }
    const Snapshot* now = Current();
    if (now == nullptr) {
        FailWrite("the file cannot be read");
    }
    Snapshot next;
    next.values = now->values;
    for (const StoredText& value : values) {
        if (value.remove) {
            next.values.remove(KeyOf(value.section, value.name));
        } else {
            next.values.insert(KeyOf(value.section, value.name), Utf8(value.text));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteSettingsFile(buffer, next.values)) {
        FailWrite("the new text could not be made");
    }
    std::string why;
    if (!ReplaceFile(Native(location_), std::string_view(bytes.constData(), bytes.size()), true,
                     &why)) {
        FailWrite(why);
    }
    // What the file holds now is known without reading it back.
    QSettings::SettingsMap reread;
    QBuffer written(&bytes);
    written.open(QIODevice::ReadOnly);
    ReadSettingsFile(written, reread);
    if (const std::optional<FileStamp> stamp = StampOf(location_)) {
        next.stamp = *stamp;
        next.values = std::move(reread);
        snapshot_ = std::make_unique<Snapshot>(std::move(next));
    } else {
        snapshot_.reset();
    }
}

void SettingsStore::WriteInteger(std::string_view section, std::string_view name, int32_t value) {
    const StoredText text{section, name, IntegerText(value)};
    WriteAll({&text, 1});
}

void SettingsStore::WriteBool(std::string_view section, std::string_view name, bool value) {
    const StoredText text{section, name, BoolText(value)};
    WriteAll({&text, 1});
}

void SettingsStore::WriteString(std::string_view section, std::string_view name,
                                const std::string& value) {
    const StoredText text{section, name, value};
    WriteAll({&text, 1});
}

}  // namespace tumbix

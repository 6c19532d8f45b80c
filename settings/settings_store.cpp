// The option store on QSettings: text values in per-section groups, failed writes reported.
#include "settings/settings_store.h"

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <cstdio>
#include <vector>

#include "settings/settings_file_format.h"
#include "settings/settings_store_files.h"
#include "settings/settings_text.h"

namespace tumbix {

namespace {

constexpr const char* kOrganisation = "Kelpor";
constexpr const char* kApplication = "Tumbix";

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString KeyOf(std::string_view section, std::string_view name) {
    return Utf8(section) + QLatin1Char('/') + Utf8(name);
}

// A handle of its own for every access: QSettings keeps an error status for the life of the
// object, so a shared handle would report one failed write again for every later one. The
// parsed file is shared by all handles, so this costs no extra reads of the disk.
std::unique_ptr<QSettings> Open(const QString& location) {
    return std::make_unique<QSettings>(location, TextSettingsFormat());
}

QString UserLocation() {
    // Where QSettings keeps a user's INI files on this system, without opening any of them.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QLatin1String(kOrganisation) + QLatin1Char('/') +
           QLatin1String(kApplication) + QStringLiteral(".conf");
}

QString LockOf(const QString& location) {
    return location + QStringLiteral(".lock");
}

}  // namespace

SettingsStore::SettingsStore() : location_(UserLocation()) {
    if (ReadableNow()) {
        RemoveLeftoverTemporaries(location_);
        keeper_ = Open(location_);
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
    return !problem && LockAvailable(LockOf(location_));
}

std::optional<std::string> SettingsStore::ReadText(std::string_view section,
                                                   std::string_view name) const {
    if (!ReadableNow()) {
        return std::nullopt;
    }
    const QVariant value = Open(location_)->value(KeyOf(section, name));
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString().toStdString();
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

void SettingsStore::WriteAll(std::span<const StoredText> values) {
    if (!WritableNow()) {
        throw RegistryError("cannot store options in " + location_.toStdString());
    }
    const auto settings = Open(location_);
    std::vector<std::pair<QString, QVariant>> previous;
    previous.reserve(values.size());
    for (const StoredText& value : values) {
        const QString key = KeyOf(value.section, value.name);
        previous.emplace_back(key, settings->value(key));
        settings->setValue(key, Utf8(value.text));
    }
    settings->sync();  // one replacement of the file for all of them
    // A FormatError only says that lines of the existing file could not be parsed; the values
    // were written all the same. AccessError means they did not reach the disk.
    if (settings->status() != QSettings::AccessError) {
        return;
    }
    // Qt would keep the lost values in its shared cache and write them later; put the stored
    // state back so that reads keep showing what is really on disk.
    for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
        if (it->second.isValid()) {
            settings->setValue(it->first, it->second);
        } else {
            settings->remove(it->first);
        }
    }
    throw RegistryError("cannot store options in " + location_.toStdString());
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

// The option store on QSettings: text values in per-section groups, failed writes reported.
#include "settings/settings_store.h"

#include <QSettings>
#include <QVariant>
#include <memory>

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
// parsed file is cached process-wide by Qt, so this costs no extra reads of the disk.
std::unique_ptr<QSettings> Open(const QString& location) {
    return std::make_unique<QSettings>(location, QSettings::NativeFormat);
}

}  // namespace

SettingsStore::SettingsStore() {
    // Only the one location is used: the organisation-wide and system-wide fallbacks that
    // QSettings would otherwise consult are not part of this program's store.
    location_ =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication)
            .fileName();
}

std::optional<std::string> SettingsStore::ReadText(std::string_view section,
                                                   std::string_view name) const {
    const QVariant value = Open(location_)->value(KeyOf(section, name));
    // A value of another kind (a number in the registry, a comma list in the file) is no
    // text; it is treated like a text that is not valid, so the reader's default applies.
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

void SettingsStore::WriteText(std::string_view section, std::string_view name,
                              const std::string& text) {
    const auto settings = Open(location_);
    const QString key = KeyOf(section, name);
    const QVariant previous = settings->value(key);
    settings->setValue(key, Utf8(text));
    settings->sync();
    // A FormatError only says that lines of the existing file could not be parsed; the value
    // was written all the same. AccessError means it did not reach the disk.
    if (settings->status() != QSettings::AccessError) {
        return;
    }
    // Qt would keep the lost value in its shared cache and write it later; put the stored
    // state back so that reads keep showing what is really on disk.
    if (previous.isValid()) {
        settings->setValue(key, previous);
    } else {
        settings->remove(key);
    }
    throw RegistryError("cannot store " + KeyOf(section, name).toStdString() + " in " +
                        location_.toStdString());
}

void SettingsStore::WriteInteger(std::string_view section, std::string_view name, int32_t value) {
    WriteText(section, name, IntegerText(value));
}

void SettingsStore::WriteBool(std::string_view section, std::string_view name, bool value) {
    WriteText(section, name, BoolText(value));
}

void SettingsStore::WriteString(std::string_view section, std::string_view name,
                                const std::string& value) {
    WriteText(section, name, value);
}

}  // namespace tumbix

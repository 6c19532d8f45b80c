// The persistent option store: per-user QSettings under "Kelpor"/"Tumbix", every value as text.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/settings_record.h"

namespace tumbix {

// A value could not be stored. Callers write inside guarded blocks that catch this.
class RegistryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Options kept per user in sections (Setup, Game, Key, Sound) of named values. Every value is
// written as text and read back by the text rules of settings_text.h: a missing value, a text
// that is not a valid integer or a value that is not text at all gives the caller's default.
// Reads never fail; a write that does not reach the disk throws RegistryError.
class SettingsStore {
  public:
    // Opens the store of this user. Nothing is created on disk until the first write.
    SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t ReadInteger(std::string_view section, std::string_view name,
                        int32_t defaultValue) const;
    bool ReadBool(std::string_view section, std::string_view name, bool defaultValue) const;
    std::string ReadString(std::string_view section, std::string_view name,
                           const std::string& defaultValue) const;

    void WriteInteger(std::string_view section, std::string_view name, int32_t value);
    void WriteBool(std::string_view section, std::string_view name, bool value);
    void WriteString(std::string_view section, std::string_view name, const std::string& value);

    // Where the values live: a file on Linux, a registry path on Windows.
    QString Location() const { return location_; }

  private:
    std::optional<std::string> ReadText(std::string_view section, std::string_view name) const;
    void WriteText(std::string_view section, std::string_view name, const std::string& text);

    QString location_;
};

// The main window's position as stored under Setup.
struct WindowPosition {
    int32_t Top = 0;
    int32_t Left = 0;
};

// Reads every option into the record in the load order (Setup, Game, Key, Sound), each with
// the record's first-start default. Values are used as stored, without range checks.
void LoadOptions(const SettingsStore& store, SettingsRecord& record);

// Writes every option of the record in the load order; throws RegistryError at the first
// value that cannot be stored, leaving the rest unwritten.
void SaveOptions(SettingsStore& store, const SettingsRecord& record);

// Setup/Top and Setup/Left, or the given defaults (the centred position).
WindowPosition ReadWindowPosition(const SettingsStore& store, int32_t defaultTop,
                                  int32_t defaultLeft);

// Writes Setup/Top then Setup/Left; throws RegistryError at the first failure, so a failed
// Top leaves Left unwritten.
void WriteWindowPosition(SettingsStore& store, int32_t top, int32_t left);

// The close-time save: WriteWindowPosition in one guarded block that swallows a failure.
// Returns whether both values were written.
bool SaveWindowPosition(SettingsStore& store, int32_t top, int32_t left) noexcept;

}  // namespace tumbix

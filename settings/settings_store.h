// The persistent option store: per-user options under "Kelpor"/"Tumbix", every value as text.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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

// A write was tried and did not reach the disk; the file is as it was.
class StoreWriteFailed : public RegistryError {
  public:
    using RegistryError::RegistryError;
};

// One value to store: where it goes and its text, or that it goes away.
struct StoredText {
    std::string_view section;
    std::string_view name;
    std::string text;
    bool remove = false;  // the value is taken out of the file (text unused)
};

// Options kept per user in sections (Setup, Game, Key, Sound) of named values, in the file
// $XDG_CONFIG_HOME/Kelpor/Tumbix.conf (~/.config/Kelpor/Tumbix.conf when that is not set) in
// the text format of settings_file_format.h. Every value is written as text and read back by
// the text rules of settings_text.h: a missing value or a text that is not a valid integer
// gives the caller's default. Reads never fail; a write that does not reach the disk throws
// RegistryError, leaves the file as it was and says so in one line on stderr. A write changes
// only the values it sets, over what the file holds at that moment (another instance's or a
// hand-made change since is kept), and replaces the file through a temporary file of its own
// ("Tumbix.conf.tumbix-save-" and six letters or digits).
class SettingsStore {
  public:
    // Opens the store of this user. When the file or its lock file ("Tumbix.conf.lock") is
    // there but is no regular file (a folder, a pipe), it is never opened or waited on: a
    // one-line warning goes to stderr, reads give their defaults (the lock file aside, whose
    // trouble stops only writes) and writes throw. A temporary file that a write cut short
    // left beside the file ("Tumbix.conf.tumbix-save-" and six letters or digits) is removed;
    // no other file is. Nothing is created on disk until the first write.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored text of a value, or nothing when there is none.
    std::optional<std::string> ReadText(std::string_view section, std::string_view name) const;
    int32_t ReadInteger(std::string_view section, std::string_view name,
                        int32_t defaultValue) const;
    bool ReadBool(std::string_view section, std::string_view name, bool defaultValue) const;
    std::string ReadString(std::string_view section, std::string_view name,
                           const std::string& defaultValue) const;

    void WriteInteger(std::string_view section, std::string_view name, int32_t value);
    void WriteBool(std::string_view section, std::string_view name, bool value);
    void WriteString(std::string_view section, std::string_view name, const std::string& value);

    // Writes all the values in one replacement of the file: either every one of them is
    // stored, or none is and RegistryError is thrown.
    void WriteAll(std::span<const StoredText> values);

    // The file the values live in; empty when there is no home folder to keep it in, and the
    // values then live in memory for the session (told once on stderr when the store opens).
    QString Location() const { return location_; }
    bool InMemory() const { return location_.isEmpty(); }

  private:
    struct Snapshot;

    // Whether the file and its lock file can be used now; warns once when they cannot.
    bool ReadableNow() const;
    bool WritableNow() const;
    // The values as the file holds them now, read again only when the file on disk is another
    // one than last time; nothing when it cannot be read.
    const Snapshot* Current() const;
    [[noreturn]] void FailWrite(const std::string& why) const;

    QString location_;
    mutable bool warned_ = false;
    mutable std::unique_ptr<Snapshot> snapshot_;
};

// The main window's position as stored under Setup.
struct WindowPosition {
    int32_t Top = 0;
    int32_t Left = 0;
};

// Reads every option into the record in the load order (Setup, Game, Key, Sound), each with
// the record's first-start default. Values are used as stored, except that a well size or
// chain pause above the largest the settings dialog offers reads as that largest value.
void LoadOptions(const SettingsStore& store, SettingsRecord& record);

// Stores every option of the record in one replacement of the file (WriteAll): all of them, or
// none and RegistryError. An option whose stored text already reads back as the record's value
// keeps that text as the player typed it (" 300", "2" for on), and when every one does, the
// file is not written at all.
void SaveOptions(SettingsStore& store, const SettingsRecord& record);

// As SaveOptions, but an option whose value is the same in before and after (one the player
// left alone in the settings dialog) is written only when the file has none: one the file
// holds keeps its text, though another instance or a hand edit may have changed it since
// before was read (a hand-written value outside the dialog's range included).
void SaveChangedOptions(SettingsStore& store, const SettingsRecord& before,
                        const SettingsRecord& after);

// Setup/Top and Setup/Left, or the given defaults (the centred position).
WindowPosition ReadWindowPosition(const SettingsStore& store, int32_t defaultTop,
                                  int32_t defaultLeft);

// Stores Setup/Top and Setup/Left together, as SaveOptions stores the options; throws
// RegistryError when they cannot be stored, and then neither is.
void WriteWindowPosition(SettingsStore& store, int32_t top, int32_t left);

// The close-time save: WriteWindowPosition in one guarded block that swallows a failure.
// Returns whether the values were written. When a write was tried and did not reach the disk
// (a full disk; told on stderr already), *failure (when given) says why; a store that was
// found unusable before (told at start) leaves it empty.
bool SaveWindowPosition(SettingsStore& store, int32_t top, int32_t left,
                        std::string* failure = nullptr) noexcept;

}  // namespace tumbix

// Loading the options and the window position from the store, and saving them.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings_store.h"
#include "settings/settings_text.h"

namespace tumbix {

namespace {

// The values to write: those whose stored text does not read back as them already.
class Changes {
  public:
    // Only reads go through this store, and it must outlive the Changes object; the writing goes
    // to whichever store WriteTo is given.
    explicit Changes(const SettingsStore& store) : store_(store) {}

    // The stored text is compared as a number, so a stored "+7" or " 7 " for the value 7 is left
    // as it is; a missing or unparsable text is queued as plain decimal.
    void Integer(std::string_view section, std::string_view name, int32_t value) {
        const auto stored = store_.ReadText(section, name);
        if (!stored || ParseStoredInteger(*stored) != value) {
            values_.push_back({section, name, IntegerText(value)});
        }
    }
    // Any stored non-zero integer already reads as true, so a stored "2" for true is left alone; a
    // missing or non-numeric text is queued as "1" or "0".
    void Boolean(std::string_view section, std::string_view name, bool flag) {
        const auto stored = store_.ReadText(section, name);
        const auto number = stored ? ParseStoredInteger(*stored) : std::nullopt;
        if (!number || (*number != 0) != flag) {
            values_.push_back({section, name, BoolText(flag)});
        }
    }
    // The text must match exactly; a missing value never equals any text, so it is queued even
    // when the text is empty.
    void Text(std::string_view section, std::string_view name, const std::string& text) {
        if (store_.ReadText(section, name) != text) {
            values_.push_back({section, name, text});
        }
    }

    // All queued values go in one WriteAll call, made only when something differs, so a save that
    // changes nothing leaves the store untouched.
    void WriteTo(SettingsStore& store) const {
        if (!values_.empty()) {
            store.WriteAll(values_);
        }
    }

  private:
    const SettingsStore& store_;
    // Queued in the order of the calls.
    std::vector<StoredText> values_;
};

}  // namespace

// Each missing or unreadable value falls back to the value in a default-constructed record.
// Integers are capped only from above: with largestRead 20, a stored 50 loads as 20, while a
// negative number loads unchanged. An option that matches none of the three field kinds keeps its
// value in the record.
void LoadOptions(const SettingsStore& store, SettingsRecord& record) {
    const SettingsRecord defaults;
    for (const StoredOption& option : StoredOptions()) {
        if (int32_t* value = IntegerField(record, option)) {
            *value = std::min(
                store.ReadInteger(option.section, option.key, *IntegerField(defaults, option)),
                option.largestRead);
        } else if (bool* flag = BooleanField(record, option)) {
            *flag = store.ReadBool(option.section, option.key, *BooleanField(defaults, option));
        } else if (std::string* text = TextField(record, option)) {
            *text = store.ReadString(option.section, option.key, *TextField(defaults, option));
        }
    }
}

namespace {

// The kind of the field is taken from a, and b is read as the same kind. An option that matches
// none of the kinds counts as the same.
bool SameValue(const SettingsRecord& a, const SettingsRecord& b, const StoredOption& option) {
    if (const int32_t* value = IntegerField(a, option)) {
        return *value == *IntegerField(b, option);
    }
    if (const bool* flag = BooleanField(a, option)) {
        return *flag == *BooleanField(b, option);
    }
    const std::string* text = TextField(a, option);
    return text == nullptr || *text == *TextField(b, option);
}

// With before null, every option is compared against the store. With before, an option the record
// did not change is skipped when the store already holds text for it, so a value edited in the
// file keeps that edit.
void Save(SettingsStore& store, const SettingsRecord& record, const SettingsRecord* before) {
    Changes changes(store);
    for (const StoredOption& option : StoredOptions()) {
        // Left alone: the file keeps what it holds, and gets the value only if it has none.
        if (before != nullptr && SameValue(*before, record, option) &&
            store.ReadText(option.section, option.key)) {
            continue;
        }
        if (const int32_t* value = IntegerField(record, option)) {
            changes.Integer(option.section, option.key, *value);
        } else if (const bool* flag = BooleanField(record, option)) {
            changes.Boolean(option.section, option.key, *flag);
        } else if (const std::string* text = TextField(record, option)) {
            changes.Text(option.section, option.key, *text);
        }
    }
    changes.WriteTo(store);
}

}  // namespace

// Every option whose stored text does not already read back as the record's value is written.
void SaveOptions(SettingsStore& store, const SettingsRecord& record) {
    Save(store, record, nullptr);
}

// Only options that differ between before and after are written, plus any option the store holds
// no text for.
void SaveChangedOptions(SettingsStore& store, const SettingsRecord& before,
                        const SettingsRecord& after) {
    Save(store, after, &before);
}

// Neither value is limited to a range. A missing or non-integer text gives the matching default.
WindowPosition ReadWindowPosition(const SettingsStore& store, int32_t defaultTop,
                                  int32_t defaultLeft) {
    WindowPosition position;
    position.Top = store.ReadInteger("Setup", "Top", defaultTop);
    position.Left = store.ReadInteger("Setup", "Left", defaultLeft);
    return position;
}

// Top and Left are written together, in one WriteAll, and only the ones that differ from what is
// stored.
void WriteWindowPosition(SettingsStore& store, int32_t top, int32_t left) {
    Changes changes(store);
    changes.Integer("Setup", "Top", top);
    changes.Integer("Setup", "Left", left);
    changes.WriteTo(store);
}

// A StoreWriteFailed gives its message through failure, when failure is given. A RegistryError
// returns false with no message.
bool SaveWindowPosition(SettingsStore& store, int32_t top, int32_t left,
                        std::string* failure) noexcept {
    try {
        WriteWindowPosition(store, top, left);
        return true;
    } catch (const StoreWriteFailed& e) {
        if (failure != nullptr) {
            *failure = e.what();
        }
        return false;
    } catch (const RegistryError&) {
        // Closing goes on: a position that cannot be kept is simply forgotten.
        return false;
    }
}

}  // namespace tumbix

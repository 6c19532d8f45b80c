// Loading the options and the window position from the store, and saving the position.
#include <string>

#include "settings/settings_store.h"

namespace tumbix {

void LoadOptions(const SettingsStore& store, SettingsRecord& record) {
    const SettingsRecord defaults;
    for (const StoredOption& option : StoredOptions()) {
        if (int32_t* value = IntegerField(record, option)) {
            *value = store.ReadInteger(option.section, option.key, *IntegerField(defaults, option));
        } else if (bool* flag = BooleanField(record, option)) {
            *flag = store.ReadBool(option.section, option.key, *BooleanField(defaults, option));
        } else if (std::string* text = TextField(record, option)) {
            *text = store.ReadString(option.section, option.key, *TextField(defaults, option));
        }
    }
}

void SaveOptions(SettingsStore& store, const SettingsRecord& record) {
    for (const StoredOption& option : StoredOptions()) {
        if (const int32_t* value = IntegerField(record, option)) {
            store.WriteInteger(option.section, option.key, *value);
        } else if (const bool* flag = BooleanField(record, option)) {
            store.WriteBool(option.section, option.key, *flag);
        } else if (const std::string* text = TextField(record, option)) {
            store.WriteString(option.section, option.key, *text);
        }
    }
}

WindowPosition ReadWindowPosition(const SettingsStore& store, int32_t defaultTop,
                                  int32_t defaultLeft) {
    WindowPosition position;
    position.Top = store.ReadInteger("Setup", "Top", defaultTop);
    position.Left = store.ReadInteger("Setup", "Left", defaultLeft);
    return position;
}

void WriteWindowPosition(SettingsStore& store, int32_t top, int32_t left) {
    store.WriteInteger("Setup", "Top", top);
    store.WriteInteger("Setup", "Left", left);
}

bool SaveWindowPosition(SettingsStore& store, int32_t top, int32_t left) noexcept {
    try {
        WriteWindowPosition(store, top, left);
        return true;
    } catch (const std::exception&) {
        // Closing goes on: a position that cannot be kept is simply forgotten.
        return false;
    }
}

}  // namespace tumbix

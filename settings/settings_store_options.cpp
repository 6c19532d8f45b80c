// Loading the options and the window position from the store, and saving the position.
#include <cstddef>
#include <string>

#include "settings/settings_store.h"

namespace tumbix {

void LoadOptions(const SettingsStore& store, SettingsRecord& record) {
    const SettingsRecord defaults;
    record.SizeX = store.ReadInteger("Setup", "SizeX", defaults.SizeX);
    record.SizeY = store.ReadInteger("Setup", "SizeY", defaults.SizeY);
    record.Wait = store.ReadInteger("Setup", "Wait", defaults.Wait);
    record.Next = store.ReadBool("Game", "Next", defaults.Next);
    record.Bomb = store.ReadBool("Game", "Bomb", defaults.Bomb);
    record.Level = store.ReadInteger("Game", "Level", defaults.Level);
    record.Bmp = store.ReadInteger("Game", "Bmp", defaults.Bmp);
    for (std::size_t i = 0; i < record.Key.size(); ++i) {
        const std::string name = "Key" + std::to_string(i + 1);
        record.Key[i] = store.ReadInteger("Key", name, defaults.Key[i]);
    }
    // "Enabeled" is the name the value has always been stored under.
    record.Sound = store.ReadBool("Sound", "Enabeled", defaults.Sound);
    record.ERASE = store.ReadString("Sound", "ERASE", defaults.ERASE);
    record.BOM = store.ReadString("Sound", "BOM", defaults.BOM);
    record.GND = store.ReadString("Sound", "GND", defaults.GND);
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

// Reading and storing the comfort options.
#include "app/comfort_options.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <span>

#include "settings/settings_store.h"
#include "settings/settings_text.h"

namespace tumbix {

namespace {

// Returns the choice closest to value, and the first of two equally close ones, since min_element
// keeps the first smallest. For example, 175 among 150, 200, ... gives 150. choices must not be
// empty, because the result is dereferenced.
int Nearest(int value, std::span<const int> choices) {
    return *std::min_element(choices.begin(), choices.end(), [value](int a, int b) {
        return std::abs(static_cast<long>(a) - value) < std::abs(static_cast<long>(b) - value);
    });
}

}  // namespace

ComfortOptions LoadComfortOptions(const SettingsStore& store) {
    const ComfortOptions defaults;
    ComfortOptions options;
    // Each missing key reads as its default, and every number is then snapped to a menu choice.
    // For example, a stored delay of 180 becomes 200.
    options.zoom = Nearest(store.ReadInteger("Setup", "Zoom", defaults.zoom), kZooms);
    options.ownRepeat = store.ReadBool("Setup", "OwnKeyRepeat", defaults.ownRepeat);
    options.repeatDelayMs = Nearest(
        store.ReadInteger("Setup", "KeyRepeatDelay", defaults.repeatDelayMs), kRepeatDelays);
    options.repeatIntervalMs =
        Nearest(store.ReadInteger("Setup", "KeyRepeatInterval", defaults.repeatIntervalMs),
                kRepeatIntervals);
    // Trimmed and lowered, so " EN " reads as "en". A language not among the choices leaves
    // options.language at its empty default.
    const std::string language =
        QString::fromStdString(store.ReadString("Setup", "Language", defaults.language))
            .trimmed()
            .toLower()
            .toStdString();
    if (std::find(kLanguageChoices.begin(), kLanguageChoices.end(), language) !=
        kLanguageChoices.end()) {
        options.language = language;
    }
    return options;
}

// Only RegistryError is caught. All five values go to the store in one WriteAll call.
void SaveComfortOptions(SettingsStore& store, const ComfortOptions& options) noexcept {
    try {
        const StoredText values[] = {
            {"Setup", "Zoom", IntegerText(options.zoom)},
            {"Setup", "OwnKeyRepeat", BoolText(options.ownRepeat)},
            {"Setup", "KeyRepeatDelay", IntegerText(options.repeatDelayMs)},
            {"Setup", "KeyRepeatInterval", IntegerText(options.repeatIntervalMs)},
            {"Setup", "Language", options.language},
        };
        store.WriteAll(values);
    } catch (const RegistryError&) {
        // Kept for this run only.
    }
}

}  // namespace tumbix

// The player's comforts beyond the settings dialog: the zoom of the well and counters, the
// game's own key repeat and the language of the texts. Kept in the store under keys of their own,
// chosen from the settings menu.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tumbix {

class SettingsStore;

struct ComfortOptions {
    int zoom = 1;               // the well, the preview and the counters drawn 1 to 4 times
    bool ownRepeat = false;     // held move and drop keys repeat at the game's pace, not the
                                // desktop's
    int repeatDelayMs = 200;    // from the press to the first repeat
    int repeatIntervalMs = 50;  // between repeats
    std::string language;       // "" follows the desktop, else one of kLanguageChoices
};

// The choices the settings menu offers.
inline constexpr std::array<int, 4> kZooms = {1, 2, 3, 4};
inline constexpr std::array<int, 5> kRepeatDelays = {150, 200, 250, 300, 400};
inline constexpr std::array<int, 4> kRepeatIntervals = {30, 50, 70, 100};
inline constexpr std::array<std::string_view, 2> kLanguageChoices = {"ja", "en"};

// Stored under keys of their own in Setup: Zoom, OwnKeyRepeat, KeyRepeatDelay,
// KeyRepeatInterval and Language; a hand-edited value outside what the menu offers reads as the
// nearest it offers (a language it does not offer: the desktop's).
ComfortOptions LoadComfortOptions(const SettingsStore& store);
// Stores them in one write; a store that cannot be written is let be (the choice still holds
// until the program ends).
void SaveComfortOptions(SettingsStore& store, const ComfortOptions& options) noexcept;

}  // namespace tumbix

// The player's comforts beyond the settings dialog: the zoom of the well and counters, the
// game's own key repeat, the symbol layer, the sound level and the language of the texts. Kept
// in the store under keys of their own, chosen from the settings menu.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "sound/sound_player.h"

namespace tumbix {

class SettingsStore;

struct ComfortOptions {
    int zoom = 0;               // the well, the preview and the counters drawn 1 to 4 times as
                                // the player chose; 0 before any choice: the largest that fits
    bool ownRepeat = false;     // held move and drop keys repeat at the game's pace, not the
                                // desktop's
    int repeatDelayMs = 200;    // from the press to the first repeat
    int repeatIntervalMs = 50;  // between repeats
    bool symbols = false;       // a mark of its own on each colour, to tell them apart by shape
    int volume = 100;           // the sound level in per cent: 0 silent, 100 as recorded
    std::string language;       // "" follows the desktop, else one of kLanguageChoices
};

// The choices the settings menu offers.
inline constexpr std::array<int, 4> kZooms = {1, 2, 3, 4};
inline constexpr std::array<int, 5> kRepeatDelays = {150, 200, 250, 300, 400};
inline constexpr std::array<int, 4> kRepeatIntervals = {30, 50, 70, 100};
inline constexpr std::array<std::string_view, 2> kLanguageChoices = {"ja", "en"};

// The window's outer size at a zoom: the client area grows with the zoom, the menu bar and
// the window manager's frame do not.
struct ZoomedWindow {
    int clientWidth = 0;  // the client area at 1x
    int clientHeight = 0;
    int fixedWidth = 0;   // the frame's edges
    int fixedHeight = 0;  // the menu bar and the frame's edges
};

// Whether the whole window at the zoom fits an area of the given size.
bool ZoomFits(int zoom, const ZoomedWindow& window, int areaWidth, int areaHeight);
// The zoom the window is shown at: the chosen one (0 for none: the largest offered), or the
// largest smaller one that fits the area when it does not; 1 when not even that fits.
int ZoomToShow(int chosen, const ZoomedWindow& window, int areaWidth, int areaHeight);

// Stored under keys of their own in Setup: Zoom, OwnKeyRepeat, KeyRepeatDelay,
// KeyRepeatInterval, Symbols, Volume and Language; a hand-edited value outside what the menu
// offers reads as the nearest it offers (a language it does not offer: the desktop's). A zoom
// never chosen is not written.
ComfortOptions LoadComfortOptions(const SettingsStore& store);
// Stores what changed from before to after, in one write: a value the player left alone is
// not written, so another instance's change of it stays. A store that cannot be written is let
// be (the choice still holds until the program ends) and the reason is returned.
std::optional<std::string> SaveComfortOptions(SettingsStore& store, const ComfortOptions& before,
                                              const ComfortOptions& after) noexcept;

}  // namespace tumbix

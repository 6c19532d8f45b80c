// Reading and storing the comfort options.
#include "app/window/comfort_options.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "settings/settings_store.h"
#include "settings/settings_text.h"

namespace tumbix {

namespace {

// The choice closest to value; on a tie, the earlier one in choices wins, so 225 among the repeat
// delays gives 200.
int Nearest(int value, std::span<const int> choices) {
    return *std::min_element(choices.begin(), choices.end(), [value](int a, int b) {
        return std::abs(static_cast<long>(a) - value) < std::abs(static_cast<long>(b) - value);
    });
}

}  // namespace

// For example, with a client area of 320 by 240, a fixed part of 0 by 40 and an area of 1280 by
// 1024, zoom 4 needs 1280 by 1000 and fits.
bool ZoomFits(int zoom, const ZoomedWindow& window, int areaWidth, int areaHeight) {
    return window.clientWidth * zoom + window.fixedWidth <= areaWidth &&
           window.clientHeight * zoom + window.fixedHeight <= areaHeight;
}

// Walks the zooms from the largest down, skipping any above the wanted one. With chosen 0 and the
// window above on a 1000 by 800 area, zoom 4 needs 1280 by 1000 and does not fit, while zoom 3
// needs 960 by 760 and fits, so the result is 3.
int ZoomToShow(int chosen, const ZoomedWindow& window, int areaWidth, int areaHeight) {
    const int wanted = chosen == 0 ? kZooms.back() : chosen;
    for (auto zoom = kZooms.rbegin(); zoom != kZooms.rend(); ++zoom) {
        if (*zoom <= wanted && ZoomFits(*zoom, window, areaWidth, areaHeight)) {
            return *zoom;
        }
    }
    return kZooms.front();
}

ComfortOptions LoadComfortOptions(const SettingsStore& store) {
    const ComfortOptions defaults;
    ComfortOptions options;
    // The zoom stays 0 unless the key exists. A stored value is snapped to an offered zoom: 7
    // reads as 4, and 0 reads as 1.
    if (store.ReadText("Setup", "Zoom")) {
        options.zoom = Nearest(store.ReadInteger("Setup", "Zoom", kZooms.front()), kZooms);
    }
    options.ownRepeat = store.ReadBool("Setup", "OwnKeyRepeat", defaults.ownRepeat);
    options.repeatDelayMs = Nearest(
        store.ReadInteger("Setup", "KeyRepeatDelay", defaults.repeatDelayMs), kRepeatDelays);
    options.repeatIntervalMs =
        Nearest(store.ReadInteger("Setup", "KeyRepeatInterval", defaults.repeatIntervalMs),
                kRepeatIntervals);
    options.symbols = store.ReadBool("Setup", "Symbols", defaults.symbols);
    options.volume =
        std::clamp(store.ReadInteger("Setup", "Volume", defaults.volume), kMinVolume, kMaxVolume);
    // Trimmed and lowercased before the check, so " EN " selects "en". Anything not offered keeps
    // the default empty string, which follows the desktop.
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

std::optional<std::string> SaveComfortOptions(SettingsStore& store, const ComfortOptions& before,
                                              const ComfortOptions& after) noexcept {
    // Each failure is turned into its message text to keep the noexcept promise; on success
    // nothing is returned.
    try {
        std::vector<StoredText> values;
        const auto changed = [&values](bool differs, std::string_view name, std::string text) {
            if (differs) {
                values.push_back({"Setup", name, std::move(text)});
            }
        };
        // Until the player chooses a zoom, each start picks the largest its screen holds.
        changed(after.zoom != before.zoom && after.zoom != 0, "Zoom", IntegerText(after.zoom));
        changed(after.ownRepeat != before.ownRepeat, "OwnKeyRepeat", BoolText(after.ownRepeat));
        changed(after.repeatDelayMs != before.repeatDelayMs, "KeyRepeatDelay",
                IntegerText(after.repeatDelayMs));
        changed(after.repeatIntervalMs != before.repeatIntervalMs, "KeyRepeatInterval",
                IntegerText(after.repeatIntervalMs));
        changed(after.symbols != before.symbols, "Symbols", BoolText(after.symbols));
        changed(after.volume != before.volume, "Volume", IntegerText(after.volume));
        changed(after.language != before.language, "Language", after.language);
        // When nothing changed, the store is not touched at all.
        if (!values.empty()) {
            store.WriteAll(values);
        }
        return std::nullopt;
    } catch (const RegistryError& error) {
        return std::string(error.what());
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

}  // namespace tumbix

// Reading and storing the comfort options.
#include "app/window/comfort_options.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <span>

#include "settings/settings_store.h"
#include "settings/settings_text.h"

namespace tumbix {

namespace {

int Nearest(int value, std::span<const int> choices) {
    return *std::min_element(choices.begin(), choices.end(), [value](int a, int b) {
        return std::abs(static_cast<long>(a) - value) < std::abs(static_cast<long>(b) - value);
    });
}

}  // namespace

bool ZoomFits(int zoom, const ZoomedWindow& window, int areaWidth, int areaHeight) {
    return window.clientWidth * zoom + window.fixedWidth <= areaWidth &&
           window.clientHeight * zoom + window.fixedHeight <= areaHeight;
}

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

void SaveComfortOptions(SettingsStore& store, const ComfortOptions& options) noexcept {
    try {
        const StoredText values[] = {
            {"Setup", "Zoom", IntegerText(options.zoom)},
            {"Setup", "OwnKeyRepeat", BoolText(options.ownRepeat)},
            {"Setup", "KeyRepeatDelay", IntegerText(options.repeatDelayMs)},
            {"Setup", "KeyRepeatInterval", IntegerText(options.repeatIntervalMs)},
            {"Setup", "Symbols", BoolText(options.symbols)},
            {"Setup", "Volume", IntegerText(options.volume)},
            {"Setup", "Language", options.language},
        };
        // Until the player chooses a zoom, each start picks the largest its screen holds.
        store.WriteAll(std::span(values).subspan(options.zoom == 0 ? 1 : 0));
    } catch (const RegistryError&) {
        // Kept for this run only.
    }
}

}  // namespace tumbix

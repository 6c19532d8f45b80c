// A text a settings dialog shows, kept as the translation files know it.
#pragma once

#include <string_view>

namespace tumbix {

// The source text (Japanese, as the window shows it untranslated) and the context the
// translation files keep it under. A text without a context reads the same in every language
// ("X", "ms").
struct OptionText {
    std::string_view context;
    std::string_view source;
};

// The context of the settings dialog's texts: its class name, as Qt's tr() files them.
inline constexpr std::string_view kSettingsDialogContext = "tumbix::SettingsDialog";

}  // namespace tumbix

// Marks a dialog text for lupdate, which is told to read this name as QT_TRANSLATE_NOOP; core
// stays free of Qt, so the marker is its own.
#define TUMBIX_TEXT(context, source) \
    ::tumbix::OptionText {           \
        context, source              \
    }

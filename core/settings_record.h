// The game's options as one plain record, with the defaults a first start uses.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/option_text.h"
#include "core/sound_effect.h"

namespace tumbix {

// The marker that selects a built-in sound instead of a file.
inline constexpr const char* kStandardSound = "Standard";

// Default actions of the nine configurable keys: up arrow, down arrow, Space, X, Z,
// keypad 8, keypad 5, keypad 0, keypad 2.
inline constexpr std::array<int32_t, 9> kDefaultKeys = {2, 0, 1, 3, 2, 2, 2, 1, 0};

struct SettingsRecord {
    bool Sound = true;                   // sound effects, and the game-over and about beeps
    bool Next = true;                    // show the next piece in the preview box
    bool Bomb = true;                    // bomb pieces may appear
    int32_t SizeX = 8;                   // well width in cells
    int32_t SizeY = 25;                  // well height in cells
    int32_t Level = 100;                 // about one bomb in Level pieces
    int32_t Wait = 200;                  // chain pause in milliseconds
    int32_t Bmp = 0;                     // tile design: 0 fruit, anything else blocks
    std::string ERASE = kStandardSound;  // erase sound: a WAV path or "Standard"
    std::string BOM = kStandardSound;    // bomb sound
    std::string GND = kStandardSound;    // landing sound
    // Key[0] is Key1 (up arrow) ... Key[8] is Key9 (keypad 2): action codes.
    std::array<int32_t, 9> Key = kDefaultKeys;

    const std::string& SoundName(SoundEffect effect) const;
    std::string& SoundName(SoundEffect effect);
};

// The two tile designs the Bmp option chooses between.
enum class TileDesign { Fruit, Blocks };

// The stored Bmp: 0 the fruit, any other value the blocks.
inline TileDesign DesignOfStored(int32_t bmp) {
    return bmp == 0 ? TileDesign::Fruit : TileDesign::Blocks;
}

// The largest well and chain pause the settings dialog offers. The store reads a larger
// stored value as these, so that a hand-edited file cannot ask for a well of a million cells
// or a pause of weeks; the game itself and the simulator take any value.
inline constexpr int32_t kLargestSizeX = 80;
inline constexpr int32_t kLargestSizeY = 50;
inline constexpr int32_t kLargestWait = 500;

// How an option is kept as text in the store.
enum class OptionType { Integer, Boolean, Text };

// One stored option: where the store keeps it and which field of the record it fills. This
// table is the only place the section and key names are written.
struct StoredOption {
    std::string_view section;
    std::string_view key;    // the stored name ("Enabeled" is the one sound has always had)
    std::string_view field;  // the record's field, as the simulator's `set` names it
    OptionType type;
    // The field itself: one of these, by type; keyIndex for Key1 to Key9.
    int32_t SettingsRecord::*integer = nullptr;
    bool SettingsRecord::*boolean = nullptr;
    std::string SettingsRecord::*text = nullptr;
    int keyIndex = -1;
    // The largest value the store reads for an Integer option; above it, this is read.
    int32_t largestRead = INT32_MAX;

    // What a settings dialog shows of it. The label names the control (the key's name for
    // Key1 to Key9); group is the caption over a panel that holds several options.
    OptionText label{};
    OptionText group{};
    // An Integer shown as a number: the range and step the dialog offers, the value its form
    // was designed with, and the unit written after it. A Boolean's designed is 1 or 0.
    int32_t smallest = 0;
    int32_t largest = 0;
    int32_t step = 0;
    int32_t designed = 0;
    std::string_view unit{};
    // An Integer chosen from a list: the items, whose index is the value stored.
    std::span<const OptionText> choices{};
    // Key1 to Key9: the virtual key whose action the option chooses.
    int32_t virtualKey = 0;
};

// Every option in the order the store loads them: Setup, Game, Key, Sound.
std::span<const StoredOption> StoredOptions();

// A row of a settings page: a stored option, or a key whose action cannot be changed (the
// sideways moves), shown with its one action.
struct OptionRow {
    std::string_view field{};  // the stored option's record field; empty for a fixed key
    OptionText fixedKey{};     // a fixed key's name, its action, and their codes
    OptionText fixedAction{};
    int32_t fixedVirtualKey = 0;
    int32_t fixedActionCode = 0;
};

// A page of the settings dialog: its title and its rows, top to bottom.
struct OptionPage {
    std::string_view name;  // Basic, Extended, Sound, Keys1, Keys2
    OptionText title;
    std::span<const OptionRow> rows;
};

// The settings dialog's pages in their order; every stored option is on exactly one of them.
std::span<const OptionPage> OptionPages();

// The option with the given record field name, or null.
const StoredOption* FindOption(std::string_view field);

// The record's field of an Integer option (SizeX ... Key9); null for another type.
int32_t* IntegerField(SettingsRecord& record, const StoredOption& option);
const int32_t* IntegerField(const SettingsRecord& record, const StoredOption& option);
// The record's field of a Boolean option (Sound, Next, Bomb); null for another type.
bool* BooleanField(SettingsRecord& record, const StoredOption& option);
const bool* BooleanField(const SettingsRecord& record, const StoredOption& option);
// The record's field of a Text option (the three sound names); null for another type.
std::string* TextField(SettingsRecord& record, const StoredOption& option);
const std::string* TextField(const SettingsRecord& record, const StoredOption& option);

}  // namespace tumbix

// The game's options as one plain record, with the defaults a first start uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

    // Sound name of effect 1 (erase), 2 (bomb) or 3 (landing).
    const std::string& SoundName(int effect) const;
    std::string& SoundName(int effect);
};

}  // namespace tumbix

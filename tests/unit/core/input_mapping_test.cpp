// The key table and the joystick rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "core/input_mapping.h"

namespace tumbix {
namespace {

using A = KeyAction;

TEST(KeyTable, DefaultActionsOfEveryListedKey) {
    const SettingsRecord defaults;
    const std::pair<int32_t, KeyAction> table[] = {
        {27, A::PauseMinimise}, {32, A::DropAll},   {37, A::Left},       {38, A::RotateUp},
        {39, A::Right},         {40, A::DropOne},   {88, A::RotateDown}, {90, A::RotateUp},
        {96, A::DropAll},       {98, A::DropOne},   {100, A::Left},      {101, A::RotateUp},
        {102, A::Right},        {104, A::RotateUp}, {97, A::None},       {99, A::None},
        {103, A::None},         {105, A::None},     {71, A::None},       {80, A::None},
        {0, A::None},           {-1, A::None}};
    for (auto [vk, action] : table) {
        EXPECT_EQ(ActionOfKey(vk, defaults), action) << "key " << vk;
    }
}

TEST(KeyTable, EachConfigurableKeyReadsItsOwnSetting) {
    // Nine known codes, one for each setting, show which setting a key reads.
    const int32_t codes[9] = {0, 1, 2, 3, 4, 5, 6, 9, 10};
    SettingsRecord settings;
    for (int i = 0; i < 9; ++i) {
        settings.Key[i] = codes[i];
    }
    const int32_t keyOfSetting[9] = {38, 40, 32, 88, 90, 104, 101, 96, 98};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(ActionOfKey(keyOfSetting[i], settings), static_cast<KeyAction>(codes[i]))
            << "Key" << i + 1;
    }
    EXPECT_EQ(ActionOfKey(37, settings), A::Left) << "sideways keys are bound for good";
    EXPECT_EQ(ActionOfKey(102, settings), A::Right);
}

TEST(KeyTable, StoredCodesTheGameDoesNotKnowActAsNone) {
    for (int32_t code : {0, 1, 2, 3, 4, 5, 6, 9, 10}) {
        EXPECT_EQ(static_cast<int32_t>(ActionFromCode(code)), code);
    }
    for (int32_t code : {-1, 7, 8, 11, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(ActionFromCode(code), A::None) << code;
    }
    SettingsRecord settings;
    settings.Key[0] = 8;  // a hand-edited Up key
    EXPECT_EQ(ActionOfKey(kVkUp, settings), A::None);
}

TEST(Joystick, CalibrationSplitsEachAxisAtOneThird) {
    JoystickState joy;
    joy.Calibrate(0, 65535, 0, 65535);
    EXPECT_EQ(joy.JoyXLow, 21845);
    EXPECT_EQ(joy.JoyXHigh, 43690);
    EXPECT_EQ(joy.JoyYLow, 21845);
    EXPECT_EQ(joy.JoyYHigh, 43690);
    joy.Calibrate(100, 1000, 0, 10);
    EXPECT_EQ(joy.JoyXLow, 400);
    EXPECT_EQ(joy.JoyXHigh, 700);
    EXPECT_EQ(joy.JoyYLow, 3);
    EXPECT_EQ(joy.JoyYHigh, 7);
}

TEST(Joystick, MessagesAndWhatEachDoes) {
    JoystickState joy;
    joy.Calibrate(0, 65535, 0, 65535);
    constexpr uint32_t kMid = 32768;
    struct Step {
        int32_t buttons;
        uint32_t x, y;
        KeyAction action;
        int32_t repeatAfter;
    };
    const Step steps[] = {
        {1, kMid, kMid, A::RotateUp, 2},  // held button: first message rotates
        {1, kMid, kMid, A::None, 1},
        {1, kMid, kMid, A::None, 0},
        {1, kMid, kMid, A::RotateUp, 2},  // ...and then every third
        {0, kMid, kMid, A::None, 1},
        {0, kMid, kMid, A::None, 0},
        {0, kMid, kMid, A::None, -1},  // keeps counting down
        {3, kMid, kMid, A::None, -2},  // both buttons: nothing
        {4, kMid, kMid, A::None, -3},  // button 3: nothing
        {1, 0, kMid, A::Left, 1},      // a deflection wins over a button
        {2, 65535, kMid, A::None, 0},  // and blocks buttons and X next time
        {2, 65535, kMid, A::Right, 1},
        {0, 21845, 21845, A::None, 0},  // equal to a threshold counts as the middle
        {0, 43690, 43690, A::None, -1},
        {2, kMid, 0, A::None, 2},         // stick forward: nothing, but the repeat counts
        {0, kMid, 65535, A::DropOne, 1},  // stick back drops whatever the repeat
        {1, kMid, 65535, A::DropOne, 0},
        {0, kMid, 43691, A::DropOne, -1},
        {0, 21844, 21844, A::None, 1},
    };
    int i = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(joy.Action(s.buttons, s.x, s.y), s.action) << "message " << i;
        EXPECT_EQ(joy.JoyRepeat, s.repeatAfter) << "message " << i;
        ++i;
    }
}

}  // namespace
}  // namespace tumbix

// The key table and the joystick rule.
#include <gtest/gtest.h>

#include "core/input_mapping.h"

namespace tumbix {
namespace {

TEST(KeyTable, DefaultActionsOfEveryListedKey) {
    const SettingsRecord defaults;
    const std::pair<int32_t, int32_t> table[] = {
        {27, kActPauseMinimise}, {32, kActDropAll},   {37, kActLeft},       {38, kActRotateUp},
        {39, kActRight},         {40, kActDropOne},   {88, kActRotateDown}, {90, kActRotateUp},
        {96, kActDropAll},       {98, kActDropOne},   {100, kActLeft},      {101, kActRotateUp},
        {102, kActRight},        {104, kActRotateUp}, {97, kActNone},       {99, kActNone},
        {103, kActNone},         {105, kActNone},     {71, kActNone},       {80, kActNone},
        {0, kActNone},           {-1, kActNone}};
    for (auto [vk, action] : table) {
        EXPECT_EQ(KeyAction(vk, defaults), action) << "key " << vk;
    }
}

TEST(KeyTable, EachConfigurableKeyReadsItsOwnSetting) {
    SettingsRecord settings;
    for (int i = 0; i < 9; ++i) {
        settings.Key[i] = 100 + i;  // distinct values show which setting a key reads
    }
    const int32_t keyOfSetting[9] = {38, 40, 32, 88, 90, 104, 101, 96, 98};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(KeyAction(keyOfSetting[i], settings), 100 + i) << "Key" << i + 1;
    }
    EXPECT_EQ(KeyAction(37, settings), kActLeft) << "sideways keys are bound for good";
    EXPECT_EQ(KeyAction(102, settings), kActRight);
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
        int32_t action;
        int32_t repeatAfter;
    };
    const Step steps[] = {
        {1, kMid, kMid, kActRotateUp, 2},  // held button: first message rotates
        {1, kMid, kMid, kActNone, 1},
        {1, kMid, kMid, kActNone, 0},
        {1, kMid, kMid, kActRotateUp, 2},  // ...and then every third
        {0, kMid, kMid, kActNone, 1},
        {0, kMid, kMid, kActNone, 0},
        {0, kMid, kMid, kActNone, -1},  // keeps counting down
        {3, kMid, kMid, kActNone, -2},  // both buttons: nothing
        {4, kMid, kMid, kActNone, -3},  // button 3: nothing
        {1, 0, kMid, kActLeft, 1},      // a deflection wins over a button
        {2, 65535, kMid, kActNone, 0},  // and blocks buttons and X next time
        {2, 65535, kMid, kActRight, 1},
        {0, 21845, 21845, kActNone, 0},  // equal to a threshold counts as the middle
        {0, 43690, 43690, kActNone, -1},
        {2, kMid, 0, kActNone, 2},         // stick forward: nothing, but the repeat counts
        {0, kMid, 65535, kActDropOne, 1},  // stick back drops whatever the repeat
        {1, kMid, 65535, kActDropOne, 0},
        {0, kMid, 43691, kActDropOne, -1},
        {0, 21844, 21844, kActNone, 1},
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

// The joystick as the SDL module reads it, through SDL's virtual joysticks: a game controller's
// buttons, D-pad and left stick as the joystick message, a plain joystick's buttons and axes,
// the first joystick present, its removal, SDL's news of joysticks coming and going, and an
// event queue that does not fill up.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "app/sdl/sdl_loader.h"
#include "tests/support/virtual_pad.h"

namespace tumbix {
namespace {

using test::VirtualPad;

// Shared fixture: the suite, not each test, points the loader at the built module and starts SDL's
// joystick subsystem, so every test below shares one SDL joystick state and tears it down once.
class SdlJoystick : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Set before anything opens a joystick, so the loader finds the built module rather than a
        // default one.
        SetSdlModuleFile(TUMBIX_SDL_MODULE_FILE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }
};

// One read of the device as the game sees it: a bit mask of pressed buttons and two axes on a 0 to
// 65535 scale.
struct Reading {
    int32_t buttons = 0;
    // 32768 is the centre; the cases below show 0 as fully left or forward and 65535 as fully
    // right or back.
    uint16_t x = 32768;
    uint16_t y = 32768;
    bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << "{buttons " << r.buttons << ", x " << r.x << ", y " << r.y << "}";
}

// What the device reads, or nullopt once it has gone.
std::optional<Reading> ReadOf(JoystickDevice& device) {
    Reading r{-1, 1, 1};  // none of these can come out of a read
    // Read fills the three fields in place and returns false once the device has gone, which is
    // what lets a test tell a removed pad apart from an untouched one.
    if (!device.Read(r.buttons, r.x, r.y)) {
        return std::nullopt;
    }
    return r;
}

struct PadCase {
    const char* label;
    std::vector<int> buttons;               // pressed, by the virtual device's numbers
    std::vector<std::pair<int, int>> axes;  // axis, value
    // Compared whole, through operator==, so a stray bit or axis fails the case.
    Reading expected;
};

// Presses and moves only, never releases: each case starts from a freshly made pad, so nothing
// from an earlier case carries over.
void Apply(VirtualPad& pad, const PadCase& c) {
    for (int button : c.buttons) {
        pad.SetButton(button, true);
    }
    for (const auto& [axis, value] : c.axes) {
        pad.SetAxis(axis, static_cast<int16_t>(value));
    }
}

class ControllerReading : public SdlJoystick, public ::testing::WithParamInterface<PadCase> {};

// The pad is attached before the open, since the open takes whatever joystick is present then and
// gives nullptr when there is none.
TEST_P(ControllerReading, IsTheJoystickMessage) {
    VirtualPad pad(VirtualPad::Kind::Controller);
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    const auto device = OpenJoystickThroughSdl();
    ASSERT_NE(device, nullptr);
    Apply(pad, GetParam());
    EXPECT_EQ(ReadOf(*device), GetParam().expected);
}

constexpr int kA = SDL_CONTROLLER_BUTTON_A;
constexpr int kB = SDL_CONTROLLER_BUTTON_B;
constexpr int kX = SDL_CONTROLLER_BUTTON_X;
constexpr int kY = SDL_CONTROLLER_BUTTON_Y;
constexpr int kUp = SDL_CONTROLLER_BUTTON_DPAD_UP;
constexpr int kDown = SDL_CONTROLLER_BUTTON_DPAD_DOWN;
constexpr int kLeft = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
constexpr int kRight = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
constexpr int kStickX = SDL_CONTROLLER_AXIS_LEFTX;
constexpr int kStickY = SDL_CONTROLLER_AXIS_LEFTY;

// Button bits: A is bit 0 (1), B bit 1 (2), X and Y 4+8=12, left shoulder 16 and Start 128. The
// stick maps -32768..32767 onto 0..65535 by adding 32768, so 16384 becomes 49152. The D-pad's
// left, right and down push the axes to their ends and win over the stick; up moves nothing.
INSTANTIATE_TEST_SUITE_P(
    Controller, ControllerReading,
    ::testing::Values(
        PadCase{"Untouched", {}, {}, {0, 32768, 32768}},
        PadCase{"AIsButton1", {kA}, {}, {1, 32768, 32768}},
        PadCase{"BIsButton2", {kB}, {}, {2, 32768, 32768}},
        PadCase{"XAndYAreButtons3And4", {kX, kY}, {}, {12, 32768, 32768}},
        PadCase{"DpadLeftIsTheStickFullyLeft", {kLeft}, {}, {0, 0, 32768}},
        PadCase{"DpadRightIsTheStickFullyRight", {kRight}, {}, {0, 65535, 32768}},
        PadCase{"DpadDownIsTheStickFullyBack", {kDown}, {}, {0, 32768, 65535}},
        PadCase{"DpadUpIsNotTheStickForward", {kUp}, {}, {0, 32768, 32768}},
        PadCase{"LeftStickLeftAndBack", {}, {{kStickX, -32768}, {kStickY, 32767}}, {0, 0, 65535}},
        PadCase{"LeftStickPartlyRight", {}, {{kStickX, 16384}}, {0, 49152, 32768}},
        PadCase{"DpadOverTheStick",
                {kLeft, kDown},
                {{kStickX, 32767}, {kStickY, -32768}},
                {0, 0, 65535}},
        PadCase{"RightStickAndTriggersDoNothing",
                {},
                {{SDL_CONTROLLER_AXIS_RIGHTX, -32768}, {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767}},
                {0, 32768, 32768}},
        // For the player to bind: the left shoulder is button 5, Start button 8.
        PadCase{"ShoulderAndStartAreButtons5And8",
                {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_START},
                {},
                {16 + 128, 32768, 32768}}),
    [](const auto& info) { return std::string(info.param.label); });

class PlainJoystickReading : public SdlJoystick, public ::testing::WithParamInterface<PadCase> {};

TEST_P(PlainJoystickReading, IsTheJoystickMessage) {
    VirtualPad pad(VirtualPad::Kind::PlainJoystick);
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    // Checks that SDL has no controller mapping for it, so the plain joystick's own button and
    // axis numbers are what get read.
    ASSERT_FALSE(SDL_IsGameController(0));
    const auto device = OpenJoystickThroughSdl();
    ASSERT_NE(device, nullptr);
    Apply(pad, GetParam());
    EXPECT_EQ(ReadOf(*device), GetParam().expected);
}

// Plain buttons 0 to 3 become bits 1+2+4+8=15 and buttons 4 and 5 give 16+32=48; axis 1 at -32768
// reads as y 0, a forward push the controller's D-pad up never gives.
INSTANTIATE_TEST_SUITE_P(
    Plain, PlainJoystickReading,
    ::testing::Values(PadCase{"Untouched", {}, {}, {0, 32768, 32768}},
                      PadCase{"FourButtons", {0, 1, 2, 3}, {}, {15, 32768, 32768}},
                      PadCase{"Button2", {1}, {}, {2, 32768, 32768}},
                      PadCase{"Buttons5And6ForBinding", {4, 5}, {}, {48, 32768, 32768}},
                      PadCase{"AxesLeftAndBack", {}, {{0, -32768}, {1, 32767}}, {0, 0, 65535}},
                      PadCase{"AxesRightAndForward", {}, {{0, 32767}, {1, -32768}}, {0, 65535, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

// Only the first pad attached is read: the controller's B is pressed too but would add 2, so the
// expected 1 comes from the plain pad's button 0 alone.
TEST_F(SdlJoystick, TheFirstPresentIsTheOneRead) {
    VirtualPad first(VirtualPad::Kind::PlainJoystick);
    VirtualPad second(VirtualPad::Kind::Controller);
    ASSERT_TRUE(first.Attached() && second.Attached()) << SDL_GetError();
    const auto device = OpenJoystickThroughSdl();
    ASSERT_NE(device, nullptr);
    second.SetButton(kB, true);
    first.SetButton(0, true);
    EXPECT_EQ(ReadOf(*device), (Reading{1, 32768, 32768}));
}

TEST_F(SdlJoystick, NoneWithoutAJoystick) {
    EXPECT_EQ(OpenJoystickThroughSdl(), nullptr);
}

// Run for both kinds, since a controller and a plain joystick are read by different paths and each
// must notice its removal.
TEST_F(SdlJoystick, ReadsNothingOnceRemoved) {
    for (const auto kind : {VirtualPad::Kind::Controller, VirtualPad::Kind::PlainJoystick}) {
        VirtualPad pad(kind);
        ASSERT_TRUE(pad.Attached()) << SDL_GetError();
        const auto device = OpenJoystickThroughSdl();
        ASSERT_NE(device, nullptr);
        EXPECT_TRUE(ReadOf(*device).has_value());
        pad.Detach();
        EXPECT_EQ(ReadOf(*device), std::nullopt);
    }
}

// The count is checked straight after each attach and detach, so the callback must already have
// run by then; after the watch is reset, a further attach and detach must leave it at 2.
TEST_F(SdlJoystick, WatchHearsOfJoysticksAddedAndRemovedWhileItLives) {
    std::atomic<int> news{0};
    EXPECT_EQ(WatchJoysticksThroughSdl([&news] { ++news; }), nullptr);  // never loads SDL
    // A look for a joystick loads the module, as SDL is in this process.
    EXPECT_EQ(OpenJoystickThroughSdl(), nullptr);
    ASSERT_TRUE(SdlModuleLoaded());
    auto watch = WatchJoysticksThroughSdl([&news] { ++news; });
    ASSERT_NE(watch, nullptr);
    {
        VirtualPad pad(VirtualPad::Kind::Controller);
        EXPECT_EQ(news.load(), 1);
        pad.Detach();
        EXPECT_EQ(news.load(), 2);
    }
    watch.reset();
    VirtualPad later(VirtualPad::Kind::Controller);
    later.Detach();
    EXPECT_EQ(news.load(), 2);
}

TEST_F(SdlJoystick, NoEventsPileUpUnread) {
    VirtualPad pad(VirtualPad::Kind::Controller);
    const auto device = OpenJoystickThroughSdl();
    ASSERT_NE(device, nullptr);
    for (int i = 0; i < 200; ++i) {
        pad.SetAxis(kStickX, static_cast<int16_t>(i % 2 == 0 ? -20000 : 20000));
        pad.SetButton(kA, i % 2 == 0);
        ASSERT_TRUE(ReadOf(*device).has_value());
    }
    // With a null array and a peek, SDL counts every queued event of any type; 0 means the 200
    // reads drained all that the pad's changes queued.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
}

}  // namespace
}  // namespace tumbix

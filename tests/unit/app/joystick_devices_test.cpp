// The joystick check that decides whether SDL is loaded for a joystick: the kernel's input
// nodes and udev's records, written as fixtures.
#include "app/sdl/joystick_devices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tumbix {
namespace {

namespace fs = std::filesystem;

// A folder under the class root; with a number it also gets a "dev" file holding it.
struct Node {
    std::string name;    // "js0", "event4", "input3"
    std::string number;  // the "dev" file's "MAJOR:MINOR"; none when empty
};

struct DevicesCase {
    const char* label;
    std::vector<Node> nodes;
    // The file name is 'c' plus the node's number, as the lookup expects.
    std::map<std::string, std::string> udev;  // "c13:0" -> the record's lines
    bool listed;
};

// Each case gets a fresh root with "class" and "udev" folders, handed to JoystickDeviceListed in
// place of the system's own.
class JoystickDevices : public ::testing::TestWithParam<DevicesCase> {
  protected:
    void SetUp() override {
        // The process id keeps concurrently running test processes apart; remove_all first clears
        // whatever a crashed run left.
        root_ = fs::temp_directory_path() / ("tumbix_input_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "class");
        fs::create_directories(root_ / "udev");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

// Lines in udev's record format; only the joystick record carries ID_INPUT_JOYSTICK.
const char* kJoystickRecord = "E:ID_INPUT=1\nE:ID_INPUT_JOYSTICK=1\nG:uaccess\n";
const char* kKeyboardRecord = "E:ID_INPUT=1\nE:ID_INPUT_KEY=1\nE:ID_INPUT_KEYBOARD=1\n";
const char* kAccelerometerRecord = "E:ID_INPUT=1\nE:ID_INPUT_ACCELEROMETER=1\n";

TEST_P(JoystickDevices, AreListedAsUdevAndTheKernelSay) {
    const DevicesCase& c = GetParam();
    for (const Node& node : c.nodes) {
        fs::create_directories(root_ / "class" / node.name);
        if (!node.number.empty()) {
            // The streams are temporaries, so each file is flushed and closed before the check
            // runs.
            std::ofstream(root_ / "class" / node.name / "dev") << node.number << "\n";
        }
    }
    for (const auto& [file, lines] : c.udev) {
        std::ofstream(root_ / "udev" / file) << lines;
    }
    EXPECT_EQ(JoystickDeviceListed((root_ / "class").string(), (root_ / "udev").string()),
              c.listed);
}

// A node is listed when its udev record says joystick, or when it has a number but no record at
// all; a record of another kind, or a folder without a dev file, is not listed.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, JoystickDevices,
    ::testing::Values(
        DevicesCase{"Nothing", {}, {}, false},
        DevicesCase{"DeviceFoldersOnly", {{"input3", ""}, {"input7", ""}}, {}, false},
        DevicesCase{"Keyboard", {{"event3", "13:67"}}, {{"c13:67", kKeyboardRecord}}, false},
        DevicesCase{"Joystick",
                    {{"event3", "13:67"}, {"event9", "13:73"}},
                    {{"c13:67", kKeyboardRecord}, {"c13:73", kJoystickRecord}},
                    true},
        DevicesCase{"JoystickNode", {{"js0", "13:0"}}, {{"c13:0", kJoystickRecord}}, true},
        DevicesCase{"Accelerometer", {{"js0", "13:0"}}, {{"c13:0", kAccelerometerRecord}}, false},
        DevicesCase{"JoystickNodeWithoutUdev", {{"js0", "13:0"}}, {}, true},
        DevicesCase{"EventNodeWithoutUdev", {{"event0", "13:64"}}, {}, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(JoystickDevices, NoneWhereTheFoldersAreMissing) {
    // Missing folders give false rather than an error.
    EXPECT_FALSE(JoystickDeviceListed("/no/such/class", "/no/such/udev"));
}

}  // namespace
}  // namespace tumbix

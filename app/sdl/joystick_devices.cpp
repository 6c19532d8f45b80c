// Looks through the kernel's input nodes and udev's records for a joystick.
#include "app/sdl/joystick_devices.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace tumbix {
namespace {

// What udev recorded about an input node.
enum class UdevRecord { None, Joystick, Other };

UdevRecord RecordOf(const std::filesystem::path& node, const std::string& udevDataDir) {
    std::ifstream dev(node / "dev");
    std::string number;  // "MAJOR:MINOR"
    if (!std::getline(dev, number) || number.empty()) {
        return UdevRecord::None;
    }
    std::ifstream record(udevDataDir + "/c" + number);
    if (!record) {
        return UdevRecord::None;
    }
    for (std::string line; std::getline(record, line);) {
        if (line == "E:ID_INPUT_JOYSTICK=1") {
            return UdevRecord::Joystick;
        }
    }
    return UdevRecord::Other;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool JoystickDeviceListed(const std::string& classDir, const std::string& udevDataDir) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(classDir, error)) {
        const std::string name = entry.path().filename().string();
        if (!StartsWith(name, "js") && !StartsWith(name, "event")) {
            continue;  // the "inputN" device folders themselves
        }
        if (RecordOf(entry.path(), udevDataDir) != UdevRecord::Other) {
            return true;  // a joystick, or nobody has said what it is
        }
    }
    return false;
}

}  // namespace tumbix

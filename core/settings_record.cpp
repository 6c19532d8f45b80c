// The stored options' table and the record fields it names.
#include "core/settings_record.h"

#include <array>
#include <utility>

namespace tumbix {

namespace {

using enum OptionType;

using R = SettingsRecord;

constexpr std::array<StoredOption, 20> kOptions = {{
    {"Setup", "SizeX", "SizeX", Integer, &R::SizeX, nullptr, nullptr, -1, kLargestSizeX},
    {"Setup", "SizeY", "SizeY", Integer, &R::SizeY, nullptr, nullptr, -1, kLargestSizeY},
    {"Setup", "Wait", "Wait", Integer, &R::Wait, nullptr, nullptr, -1, kLargestWait},
    {"Game", "Next", "Next", Boolean, nullptr, &R::Next},
    {"Game", "Bomb", "Bomb", Boolean, nullptr, &R::Bomb},
    {"Game", "Level", "Level", Integer, &R::Level},
    {"Game", "Bmp", "Bmp", Integer, &R::Bmp},
    {"Key", "Key1", "Key1", Integer, nullptr, nullptr, nullptr, 0},
    {"Key", "Key2", "Key2", Integer, nullptr, nullptr, nullptr, 1},
    {"Key", "Key3", "Key3", Integer, nullptr, nullptr, nullptr, 2},
    {"Key", "Key4", "Key4", Integer, nullptr, nullptr, nullptr, 3},
    {"Key", "Key5", "Key5", Integer, nullptr, nullptr, nullptr, 4},
    {"Key", "Key6", "Key6", Integer, nullptr, nullptr, nullptr, 5},
    {"Key", "Key7", "Key7", Integer, nullptr, nullptr, nullptr, 6},
    {"Key", "Key8", "Key8", Integer, nullptr, nullptr, nullptr, 7},
    {"Key", "Key9", "Key9", Integer, nullptr, nullptr, nullptr, 8},
    {"Sound", "Enabeled", "Sound", Boolean, nullptr, &R::Sound},
    {"Sound", "ERASE", "ERASE", Text, nullptr, nullptr, &R::ERASE},
    {"Sound", "BOM", "BOM", Text, nullptr, nullptr, &R::BOM},
    {"Sound", "GND", "GND", Text, nullptr, nullptr, &R::GND},
}};

}  // namespace

const std::string& SettingsRecord::SoundName(SoundEffect effect) const {
    return effect == SoundEffect::Erase ? ERASE : effect == SoundEffect::Bomb ? BOM : GND;
}

std::string& SettingsRecord::SoundName(SoundEffect effect) {
    return effect == SoundEffect::Erase ? ERASE : effect == SoundEffect::Bomb ? BOM : GND;
}

std::span<const StoredOption> StoredOptions() {
    return kOptions;
}

const StoredOption* FindOption(std::string_view field) {
    for (const StoredOption& option : kOptions) {
        if (option.field == field) {
            return &option;
        }
    }
    return nullptr;
}

const int32_t* IntegerField(const SettingsRecord& record, const StoredOption& option) {
    if (option.type != Integer) {
        return nullptr;
    }
    if (option.keyIndex >= 0) {
        return &record.Key[static_cast<std::size_t>(option.keyIndex)];
    }
    return &(record.*option.integer);
}

const bool* BooleanField(const SettingsRecord& record, const StoredOption& option) {
    return option.type == Boolean ? &(record.*option.boolean) : nullptr;
}

const std::string* TextField(const SettingsRecord& record, const StoredOption& option) {
    return option.type == Text ? &(record.*option.text) : nullptr;
}

// The writable fields are the same ones.
int32_t* IntegerField(SettingsRecord& record, const StoredOption& option) {
    return const_cast<int32_t*>(IntegerField(std::as_const(record), option));
}

bool* BooleanField(SettingsRecord& record, const StoredOption& option) {
    return const_cast<bool*>(BooleanField(std::as_const(record), option));
}

std::string* TextField(SettingsRecord& record, const StoredOption& option) {
    return const_cast<std::string*>(TextField(std::as_const(record), option));
}

}  // namespace tumbix

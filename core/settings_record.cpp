// The stored options' table and the record fields it names.
#include "core/settings_record.h"

#include <array>
#include <utility>

#include "core/key_codes.h"

namespace tumbix {

namespace {

using enum OptionType;

using R = SettingsRecord;

// The five actions a configurable key can have, by their stored codes.
constexpr OptionText kKeyActions[] = {
    TUMBIX_TEXT("tumbix::SettingsDialog", "速く落とす"),
    TUMBIX_TEXT("tumbix::SettingsDialog", "一気に落とす"),
    TUMBIX_TEXT("tumbix::SettingsDialog", "上回転"),
    TUMBIX_TEXT("tumbix::SettingsDialog", "下回転"),
    TUMBIX_TEXT("tumbix::SettingsDialog", "使わない"),
};

// The tile designs, by the stored Bmp.
constexpr OptionText kDesigns[] = {TUMBIX_TEXT("tumbix::SettingsDialog", "くだもの"),
                                   TUMBIX_TEXT("tumbix::SettingsDialog", "ブロック")};

// The one caption SizeX and SizeY share, so the dialog shows both under a single panel heading.
constexpr OptionText kSizeOfWell = TUMBIX_TEXT("tumbix::SettingsDialog", "ゲーム領域の大きさ");

// Builds a Key1 to Key9 option whose stored key and record field share one name. It sets keyIndex
// and leaves integer null, so IntegerField reaches the record's Key array instead of a member.
// designed is the default action at that index of kDefaultKeys. choices lists the five action
// names, whose index is the stored code. index must lie from 0 to 8 to index kDefaultKeys.
constexpr StoredOption Key(std::string_view name, int index, OptionText label, int32_t vk) {
    return {.section = "Key",
            .key = name,
            .field = name,
            .type = Integer,
            .keyIndex = index,
            .label = label,
            .designed = kDefaultKeys[static_cast<std::size_t>(index)],
            .choices = kKeyActions,
            .virtualKey = vk};
}

// Builds a Boolean option with designed 1. key and field are passed separately because one flag's
// stored key differs from its field: Sound is stored as Enabeled.
constexpr StoredOption Flag(std::string_view section, std::string_view key, std::string_view field,
                            bool R::*member, OptionText label) {
    return {.section = section,
            .key = key,
            .field = field,
            .type = Boolean,
            .boolean = member,
            .label = label,
            .designed = 1};
}

// Builds a Text option in section Sound with the same stored key and field name. It gets no range,
// step or designed value, since the value is a WAV path or the standard marker.
constexpr StoredOption Sound(std::string_view name, std::string R::*member, OptionText label) {
    return {.section = "Sound",
            .key = name,
            .field = name,
            .type = Text,
            .text = member,
            .label = label};
}

// StoredOptions returns this array as it stands, so its order is the load order Setup, Game, Key,
// Sound. Only SizeX, SizeY and Wait set largestRead; every other Integer option keeps INT32_MAX
// and has no read cap. Example: a stored SizeY of 900 is read as 50.
constexpr std::array<StoredOption, 20> kOptions = {{
    {.section = "Setup",
     .key = "SizeX",
     .field = "SizeX",
     .type = Integer,
     .integer = &R::SizeX,
     .largestRead = kLargestSizeX,
     .label = TUMBIX_TEXT("tumbix::SettingsDialog", "横"),
     .group = kSizeOfWell,
     .smallest = 1,
     .largest = kLargestSizeX,
     .step = 1,
     .designed = 8},
    {.section = "Setup",
     .key = "SizeY",
     .field = "SizeY",
     .type = Integer,
     .integer = &R::SizeY,
     .largestRead = kLargestSizeY,
     .label = TUMBIX_TEXT("tumbix::SettingsDialog", "縦"),
     .group = kSizeOfWell,
     .smallest = 21,
     .largest = kLargestSizeY,
     .step = 1,
     .designed = 25},
    {.section = "Setup",
     .key = "Wait",
     .field = "Wait",
     .type = Integer,
     .integer = &R::Wait,
     .largestRead = kLargestWait,
     .label = TUMBIX_TEXT("tumbix::SettingsDialog", "連鎖時の待ち時間"),
     .smallest = 0,
     .largest = kLargestWait,
     .step = 10,
     .designed = 150,
     .unit = "ms"},
    Flag("Game", "Next", "Next", &R::Next,
         TUMBIX_TEXT("tumbix::SettingsDialog", "次の駒を表示する")),
    Flag("Game", "Bomb", "Bomb", &R::Bomb, TUMBIX_TEXT("tumbix::SettingsDialog", "爆弾を出す")),
    {.section = "Game",
     .key = "Level",
     .field = "Level",
     .type = Integer,
     .integer = &R::Level,
     .label = TUMBIX_TEXT("tumbix::SettingsDialog", "分の1の確率で爆弾"),
     .smallest = 10,
     .largest = 500,
     .step = 10,
     .designed = 100},
    {.section = "Game",
     .key = "Bmp",
     .field = "Bmp",
     .type = Integer,
     .integer = &R::Bmp,
     .label = TUMBIX_TEXT("tumbix::SettingsDialog", "駒のデザイン"),
     .choices = kDesigns},
    Key("Key1", 0, TUMBIX_TEXT("tumbix::SettingsDialog", "上"), kVkUp),
    Key("Key2", 1, TUMBIX_TEXT("tumbix::SettingsDialog", "下"), kVkDown),
    Key("Key3", 2, TUMBIX_TEXT("tumbix::SettingsDialog", "スペース"), kVkSpace),
    Key("Key4", 3, {"", "X"}, kVkX),
    Key("Key5", 4, {"", "Z"}, kVkZ),
    Key("Key6", 5, TUMBIX_TEXT("tumbix::SettingsDialog", "テンキー ８"), kVkNumpad8),
    Key("Key7", 6, TUMBIX_TEXT("tumbix::SettingsDialog", "テンキー ５"), kVkNumpad5),
    Key("Key8", 7, TUMBIX_TEXT("tumbix::SettingsDialog", "テンキー ０"), kVkNumpad0),
    Key("Key9", 8, TUMBIX_TEXT("tumbix::SettingsDialog", "テンキー ２"), kVkNumpad2),
    Flag("Sound", "Enabeled", "Sound", &R::Sound,
         TUMBIX_TEXT("tumbix::SettingsDialog", "サウンドを鳴らす")),
    Sound("ERASE", &R::ERASE, TUMBIX_TEXT("tumbix::SettingsDialog", "消し")),
    Sound("BOM", &R::BOM, TUMBIX_TEXT("tumbix::SettingsDialog", "爆破")),
    Sound("GND", &R::GND, TUMBIX_TEXT("tumbix::SettingsDialog", "接地")),
}};

// The two action names a fixed key row can show; Fixed picks one of them.
constexpr OptionText kMoveLeft = TUMBIX_TEXT("tumbix::SettingsDialog", "左移動");
constexpr OptionText kMoveRight = TUMBIX_TEXT("tumbix::SettingsDialog", "右移動");

// A fixed row leaves field empty, and the empty field is what marks the row as fixed. Only
// KeyAction::Left gets the left-move name; any other action is shown as the right move.
// fixedActionCode keeps the enum's number, 5 or 6.
constexpr OptionRow Fixed(OptionText name, int32_t vk, KeyAction action) {
    return {.fixedKey = name,
            .fixedAction = action == KeyAction::Left ? kMoveLeft : kMoveRight,
            .fixedVirtualKey = vk,
            .fixedActionCode = static_cast<int32_t>(action)};
}

// Rows name stored options by record field, not stored key, so FindOption resolves them. A name
// that matches no field makes FindOption return null.
constexpr OptionRow kBasicRows[] = {{"Next"}, {"Bomb"}, {"Level"}, {"Bmp"}};
constexpr OptionRow kExtendedRows[] = {{"SizeY"}, {"SizeX"}, {"Wait"}};
constexpr OptionRow kSoundRows[] = {{"Sound"}, {"ERASE"}, {"BOM"}, {"GND"}};
// Rows run top to bottom in display order, with fixed rows mixed in: the arrows' sideways moves
// sit between Key2 and Key3.
constexpr OptionRow kKeyRows1[] = {
    {"Key1"},
    {"Key2"},
    Fixed(TUMBIX_TEXT("tumbix::SettingsDialog", "左"), kVkLeft, KeyAction::Left),
    Fixed(TUMBIX_TEXT("tumbix::SettingsDialog", "右"), kVkRight, KeyAction::Right),
    {"Key3"},
    {"Key4"},
    {"Key5"},
};
// Keypad 2 above keypad 0, as the keys sit.
constexpr OptionRow kKeyRows2[] = {
    {"Key6"},
    {"Key7"},
    {"Key9"},
    {"Key8"},
    Fixed(TUMBIX_TEXT("tumbix::SettingsDialog", "テンキー ４"), kVkNumpad4, KeyAction::Left),
    Fixed(TUMBIX_TEXT("tumbix::SettingsDialog", "テンキー ６"), kVkNumpad6, KeyAction::Right),
};

// name is a plain identifier and title is the translatable caption. Every option of kOptions
// appears on exactly one page; the Sound flag is listed on the Sound page under its field name,
// Sound.
constexpr OptionPage kPages[] = {
    {"Basic", TUMBIX_TEXT("tumbix::SettingsDialog", "基本"), kBasicRows},
    {"Extended", TUMBIX_TEXT("tumbix::SettingsDialog", "拡張"), kExtendedRows},
    {"Sound", TUMBIX_TEXT("tumbix::SettingsDialog", "サウンド"), kSoundRows},
    {"Keys1", TUMBIX_TEXT("tumbix::SettingsDialog", "キー1"), kKeyRows1},
    {"Keys2", TUMBIX_TEXT("tumbix::SettingsDialog", "キー2"), kKeyRows2},
};

}  // namespace

// Erase selects ERASE, Bomb selects BOM, and every other value, Landing included, selects GND.
const std::string& SettingsRecord::SoundName(SoundEffect effect) const {
    return effect == SoundEffect::Erase ? ERASE : effect == SoundEffect::Bomb ? BOM : GND;
}

// The same choice as the const overload, returned as a writable reference so a caller can change
// the name.
std::string& SettingsRecord::SoundName(SoundEffect effect) {
    return effect == SoundEffect::Erase ? ERASE : effect == SoundEffect::Bomb ? BOM : GND;
}

// Both tables have static storage, so the spans returned here stay valid for the whole run.
std::span<const StoredOption> StoredOptions() {
    return kOptions;
}

std::span<const OptionPage> OptionPages() {
    return kPages;
}

// A linear search over all twenty options by record field. "Sound" finds the option stored as
// Enabeled, while "Enabeled" finds nothing. Field names are unique in the table, so at most one
// option matches.
const StoredOption* FindOption(std::string_view field) {
    for (const StoredOption& option : kOptions) {
        if (option.field == field) {
            return &option;
        }
    }
    return nullptr;
}

// Key options are Integer options with no member pointer, so keyIndex is tested before the member
// pointer is used. Example: Key3 has keyIndex 2 and yields &record.Key[2]. SizeX has keyIndex -1
// and yields &record.SizeX.
const int32_t* IntegerField(const SettingsRecord& record, const StoredOption& option) {
    if (option.type != Integer) {
        return nullptr;
    }
    if (option.keyIndex >= 0) {
        return &record.Key[static_cast<std::size_t>(option.keyIndex)];
    }
    return &(record.*option.integer);
}

// In kOptions each Boolean option comes from Flag and each Text option comes from Sound, so the
// member pointer is set whenever the type matches.
const bool* BooleanField(const SettingsRecord& record, const StoredOption& option) {
    return option.type == Boolean ? &(record.*option.boolean) : nullptr;
}

const std::string* TextField(const SettingsRecord& record, const StoredOption& option) {
    return option.type == Text ? &(record.*option.text) : nullptr;
}

// The writable fields are the same ones.
int32_t* IntegerField(SettingsRecord& record, const StoredOption& option) {
    // The const overloads hold the lookup. Removing const here is allowed because record itself is
    // writable, so the caller may write through the result.
    return const_cast<int32_t*>(IntegerField(std::as_const(record), option));
}

bool* BooleanField(SettingsRecord& record, const StoredOption& option) {
    return const_cast<bool*>(BooleanField(std::as_const(record), option));
}

// Same pattern as the Integer overload above.
std::string* TextField(SettingsRecord& record, const StoredOption& option) {
    return const_cast<std::string*>(TextField(std::as_const(record), option));
}

}  // namespace tumbix

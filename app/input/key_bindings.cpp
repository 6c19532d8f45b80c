// The player's own keys and pad buttons: what they are called, how they are stored, and what
// every key and button does with them.
#include "app/input/key_bindings.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cstring>

#include "app/input/key_codes.h"
#include "core/input_mapping.h"
#include "records/record_reader.h"
#include "records/record_writer.h"
#include "records/script_reader.h"
#include "settings/settings_store.h"

namespace tumbix {

namespace {

constexpr std::string_view kButtonPrefix = "Button";
// The comma separates the inputs of a value, so the comma key has a name of its own.
constexpr std::string_view kCommaName = "Comma";
// How Qt names a key on the keypad.
constexpr char kKeypadPrefix[] = "Num+";

constexpr int kKeypad = static_cast<int>(Qt::KeypadModifier);
// A key written by its number: "Key0x1001250", "Num+Key0xA0".
constexpr char kKeyNumberPrefix[] = "Key0x";

std::optional<BoundInput> NumberedKey(const QString& text) {
    QStringView rest(text);
    int keypad = 0;
    if (rest.startsWith(QLatin1StringView(kKeypadPrefix), Qt::CaseInsensitive)) {
        rest = rest.mid(qsizetype(std::strlen(kKeypadPrefix)));
        keypad = kKeypad;
    }
    if (!rest.startsWith(QLatin1StringView(kKeyNumberPrefix), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    bool ok = false;
    const uint key = rest.mid(qsizetype(std::strlen(kKeyNumberPrefix))).toUInt(&ok, 16);
    if (!ok || key == 0 || (key & static_cast<uint>(Qt::KeyboardModifierMask)) != 0) {
        return std::nullopt;
    }
    return InputOfKey(static_cast<int>(key), keypad != 0 ? Qt::KeypadModifier : Qt::NoModifier);
}

// The keys that play without any binding, in the order a player reads them.
constexpr int kSpecifiedKeys[] = {
    Qt::Key_Left,        Qt::Key_Right,       Qt::Key_Up,          Qt::Key_Down,
    Qt::Key_Space,       Qt::Key_Z,           Qt::Key_X,           kKeypad | Qt::Key_4,
    kKeypad | Qt::Key_6, kKeypad | Qt::Key_8, kKeypad | Qt::Key_5, kKeypad | Qt::Key_2,
    kKeypad | Qt::Key_0, Qt::Key_G,           Qt::Key_S,           Qt::Key_P,
};

// The pad buttons the joystick rule gives an action: 1 rotates up, 2 down.
constexpr int kRotateUpButton = 1;
constexpr int kRotateDownButton = 2;

bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_unknown:
        case 0:
            return true;
        default:
            return false;
    }
}

// Escape is the boss key and closes what is open; F1 opens the help.
bool IsReservedKey(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_F1;
}

std::optional<BindableAction> ActionOfKeyAction(KeyAction action) {
    switch (action) {
        case KeyAction::Left:
            return BindableAction::Left;
        case KeyAction::Right:
            return BindableAction::Right;
        case KeyAction::DropOne:
            return BindableAction::DropOne;
        case KeyAction::DropAll:
            return BindableAction::Drop;
        case KeyAction::RotateUp:
            return BindableAction::RotateUp;
        case KeyAction::RotateDown:
            return BindableAction::RotateDown;
        default:
            return std::nullopt;
    }
}

size_t IndexOf(BindableAction action) {
    return static_cast<size_t>(action);
}

bool Lists(const std::vector<BoundInput>& inputs, const BoundInput& input) {
    return std::find(inputs.begin(), inputs.end(), input) != inputs.end();
}

// The action whose list holds the input, if any (the first, should two hold it).
std::optional<BindableAction> ListedActionOf(const BoundInput& input, const KeyBindings& bindings) {
    for (BindableAction action : kBindableActions) {
        const auto& listed = bindings.Listed(action);
        if (listed && Lists(*listed, input)) {
            return action;
        }
    }
    return std::nullopt;
}

// Whether the input plays as it does without bindings: a key of the table (Escape and keys
// set to "not used" included), the menu's keys and the buttons the joystick rule reads.
bool HasSpecifiedMeaning(const BoundInput& input) {
    if (input.kind == BoundInput::Kind::PadButton) {
        return input.code >= 1 && input.code <= 4;
    }
    const int key = input.code & ~kKeypad;
    const bool keypad = (input.code & kKeypad) != 0;
    return VirtualKeyOf(key, keypad) != 0 ||
           (!keypad && (key == Qt::Key_G || key == Qt::Key_S || key == Qt::Key_P));
}

}  // namespace

bool IsPlayAction(BindableAction action) {
    return action != BindableAction::Start && action != BindableAction::Stop &&
           action != BindableAction::Pause;
}

int32_t ActionCodeOf(BindableAction action) {
    switch (action) {
        case BindableAction::Left:
            return static_cast<int32_t>(KeyAction::Left);
        case BindableAction::Right:
            return static_cast<int32_t>(KeyAction::Right);
        case BindableAction::DropOne:
            return static_cast<int32_t>(KeyAction::DropOne);
        case BindableAction::Drop:
            return static_cast<int32_t>(KeyAction::DropAll);
        case BindableAction::RotateUp:
            return static_cast<int32_t>(KeyAction::RotateUp);
        case BindableAction::RotateDown:
            return static_cast<int32_t>(KeyAction::RotateDown);
        default:
            return static_cast<int32_t>(KeyAction::None);
    }
}

QString InputName(const BoundInput& input) {
    if (input.kind == BoundInput::Kind::PadButton) {
        return QString::fromLatin1(kButtonPrefix) + QString::number(input.code);
    }
    const QString keypad = QString::fromLatin1((input.code & kKeypad) != 0 ? kKeypadPrefix : "");
    // The comma separates a stored list's names: it is written as a word, on the keypad too
    // (the decimal key of many layouts).
    if ((input.code & ~kKeypad) == Qt::Key_Comma) {
        return keypad + QString::fromLatin1(kCommaName);
    }
    const QString name = QKeySequence(QKeyCombination::fromCombined(input.code))
                             .toString(QKeySequence::PortableText);
    if (!name.contains(',') && ParseInput(name) == input) {
        return name;
    }
    // Qt has no name that reads back for some keys (dead keys, a blank that trimming loses,
    // letters whose name comes back in the other case): they are written by their number.
    return keypad + QString::fromLatin1(kKeyNumberPrefix) +
           QString::number(input.code & ~kKeypad, 16).toUpper();
}

QString InputLabel(const BoundInput& input) {
    if (input.kind == BoundInput::Kind::PadButton) {
        return QCoreApplication::translate("tumbix::KeyBindings", "ボタン %1").arg(input.code);
    }
    return QKeySequence(QKeyCombination::fromCombined(input.code))
        .toString(QKeySequence::NativeText);
}

std::optional<BoundInput> InputOfKey(int key, Qt::KeyboardModifiers modifiers) {
    if (IsModifierKey(key) || IsReservedKey(key) ||
        (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return std::nullopt;
    }
    // Shift is part of how some keys are typed, not of the key.
    return BoundInput::Key(key | ((modifiers & Qt::KeypadModifier) != 0 ? kKeypad : 0));
}

std::optional<BoundInput> InputOfKeyEvent(const QKeyEvent& event) {
    return InputOfKey(event.key(), event.modifiers());
}

std::optional<BoundInput> ParseInput(QStringView name) {
    const QString text = name.trimmed().toString();
    if (text.startsWith(QLatin1StringView(kButtonPrefix.data(), kButtonPrefix.size()),
                        Qt::CaseInsensitive)) {
        bool ok = false;
        const int number = text.mid(static_cast<qsizetype>(kButtonPrefix.size())).toInt(&ok);
        if (!ok || number < 1 || number > kMaxPadButtons) {
            return std::nullopt;
        }
        return BoundInput::Button(number);
    }
    if (const std::optional<BoundInput> numbered = NumberedKey(text)) {
        return numbered;
    }
    const QLatin1StringView comma(kCommaName.data(), kCommaName.size());
    if (text.compare(comma, Qt::CaseInsensitive) == 0) {
        return BoundInput::Key(Qt::Key_Comma);
    }
    if (text.size() == qsizetype(std::strlen(kKeypadPrefix)) + comma.size() &&
        text.startsWith(QLatin1StringView(kKeypadPrefix), Qt::CaseInsensitive) &&
        text.endsWith(comma, Qt::CaseInsensitive)) {
        return BoundInput::Key(kKeypad | Qt::Key_Comma);
    }
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence.count() != 1) {
        return std::nullopt;
    }
    const QKeyCombination combination = sequence[0];
    return InputOfKey(combination.key(), combination.keyboardModifiers());
}

bool KeyBindings::Empty() const {
    return std::none_of(listed.begin(), listed.end(),
                        [](const auto& inputs) { return inputs.has_value(); });
}

KeyBindings LoadKeyBindings(const SettingsStore& store, std::vector<std::string>* problems) {
    auto tell = [problems](std::string line) {
        if (problems != nullptr) {
            problems->push_back(std::move(line));
        }
    };
    KeyBindings bindings;
    // Every game's record states the bindings in one header line, which must stay within what
    // a record's line may hold, or the game's own record would not verify: inputs past that
    // are left out here, at binding time. Every listed action's "Name=" is counted first, so
    // that no action loses its place in the line (counted as BindingsText writes them, with a
    // blank before each).
    std::array<std::optional<std::string>, kBindableActionCount> texts;
    size_t lineBytes = kHeaderMark.size() + std::string_view("bindings ").size();
    for (BindableAction action : kBindableActions) {
        const std::string_view name = kBindingNames[IndexOf(action)];
        texts[IndexOf(action)] = store.ReadText(kBindingsSection, name);
        lineBytes += texts[IndexOf(action)] ? 1 + name.size() + 1 : 0;
    }
    for (BindableAction action : kBindableActions) {
        const std::string_view name = kBindingNames[IndexOf(action)];
        const std::optional<std::string>& text = texts[IndexOf(action)];
        if (!text) {
            continue;
        }
        std::vector<BoundInput> inputs;
        const QString where = QString::fromLatin1(kBindingsSection) + '/' +
                              QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        for (const QString& word : QString::fromStdString(*text).split(',')) {
            // A hand-written value may hold anything: a message quotes a bounded part of it.
            const QString shown = word.trimmed().left(static_cast<qsizetype>(kQuotedWordLength));
            if (shown.isEmpty()) {
                continue;
            }
            const std::optional<BoundInput> input = ParseInput(word);
            if (!input) {
                tell((where + ": '" + shown + "' is no key or pad button that can be " +
                      "bound; left out")
                         .toStdString());
            } else if (const auto other = ListedActionOf(*input, bindings)) {
                tell((where + ": '" + shown + "' is already bound to " +
                      QString::fromLatin1(kBindingNames[IndexOf(*other)].data()) + "; left out")
                         .toStdString());
            } else if (!Lists(inputs, *input)) {
                const size_t bytes = InputName(*input).toUtf8().size() + (inputs.empty() ? 0 : 1);
                if (lineBytes + bytes > kMaxRecordLineBytes) {
                    tell((where + ": '" + shown +
                          "' and what follows would make the bindings longer than a game record "
                          "can state; left out")
                             .toStdString());
                    break;
                }
                lineBytes += bytes;
                inputs.push_back(*input);
            }
        }
        bindings.Listed(action) = std::move(inputs);
    }
    return bindings;
}

namespace {

void SaveListedBindings(SettingsStore& store, const KeyBindings& bindings,
                        const KeyBindings* before) {
    std::vector<StoredText> values;
    for (BindableAction action : kBindableActions) {
        if (before != nullptr && before->Listed(action) == bindings.Listed(action)) {
            continue;
        }
        StoredText value{kBindingsSection, kBindingNames[IndexOf(action)], {}};
        if (const auto& listed = bindings.Listed(action)) {
            QStringList names;
            for (const BoundInput& input : *listed) {
                names.push_back(InputName(input));
            }
            value.text = names.join(',').toStdString();
        } else {
            value.remove = true;
        }
        values.push_back(std::move(value));
    }
    if (!values.empty()) {
        store.WriteAll(values);
    }
}

}  // namespace

void SaveKeyBindings(SettingsStore& store, const KeyBindings& bindings) {
    SaveListedBindings(store, bindings, nullptr);
}

void SaveKeyBindings(SettingsStore& store, const KeyBindings& before, const KeyBindings& after) {
    SaveListedBindings(store, after, &before);
}

std::string BindingsText(const KeyBindings& bindings) {
    std::string text;
    for (BindableAction action : kBindableActions) {
        if (const auto& listed = bindings.Listed(action)) {
            QStringList names;
            for (const BoundInput& input : *listed) {
                names.push_back(InputName(input));
            }
            if (!text.empty()) {
                text += ' ';
            }
            text +=
                std::string(kBindingNames[IndexOf(action)]) + '=' + names.join(',').toStdString();
        }
    }
    return text;
}

std::optional<BindableAction> SpecifiedActionOf(const BoundInput& input,
                                                const SettingsRecord& settings) {
    if (input.kind == BoundInput::Kind::PadButton) {
        if (input.code == kRotateUpButton) {
            return BindableAction::RotateUp;
        }
        if (input.code == kRotateDownButton) {
            return BindableAction::RotateDown;
        }
        return std::nullopt;
    }
    const int key = input.code & ~kKeypad;
    const bool keypad = (input.code & kKeypad) != 0;
    if (const int32_t vk = VirtualKeyOf(key, keypad); vk != 0) {
        return ActionOfKeyAction(ActionOfKey(vk, settings));
    }
    if (!keypad) {
        switch (key) {
            case Qt::Key_G:
                return BindableAction::Start;
            case Qt::Key_S:
                return BindableAction::Stop;
            case Qt::Key_P:
                return BindableAction::Pause;
            default:
                break;
        }
    }
    return std::nullopt;
}

InputMeaning MeaningOf(const BoundInput& input, const KeyBindings& bindings,
                       const SettingsRecord& settings) {
    if (const auto listed = ListedActionOf(input, bindings)) {
        return {InputMeaning::Kind::Bound, *listed};
    }
    // A listed action has exactly its listed inputs: the ones it had before lose it.
    if (const auto specified = SpecifiedActionOf(input, settings);
        specified && bindings.Listed(*specified)) {
        return {};
    }
    if (HasSpecifiedMeaning(input)) {
        return {InputMeaning::Kind::AsSpecified};
    }
    return {};
}

std::vector<BoundInput> EffectiveInputs(BindableAction action, const KeyBindings& bindings,
                                        const SettingsRecord& settings) {
    if (const auto& listed = bindings.Listed(action)) {
        return *listed;
    }
    std::vector<BoundInput> inputs;
    auto add = [&](const BoundInput& input) {
        if (SpecifiedActionOf(input, settings) == action && !ListedActionOf(input, bindings)) {
            inputs.push_back(input);
        }
    };
    for (int key : kSpecifiedKeys) {
        add(BoundInput::Key(key));
    }
    add(BoundInput::Button(kRotateUpButton));
    add(BoundInput::Button(kRotateDownButton));
    return inputs;
}

QList<QKeySequence> MenuShortcuts(BindableAction action, const KeyBindings& bindings,
                                  const SettingsRecord& settings) {
    QList<QKeySequence> shortcuts;
    for (const BoundInput& input : EffectiveInputs(action, bindings, settings)) {
        if (input.kind == BoundInput::Kind::Key) {
            shortcuts.push_back(QKeySequence(QKeyCombination::fromCombined(input.code)));
        }
    }
    return shortcuts;
}

int32_t RuleButtons(int32_t buttons, const KeyBindings& bindings) {
    int32_t rule = kRuleButtonsMask;
    const SettingsRecord anySettings;  // a button's meaning does not depend on them
    for (int number = 1; number <= 4; ++number) {
        if (MeaningOf(BoundInput::Button(number), bindings, anySettings).kind !=
            InputMeaning::Kind::AsSpecified) {
            rule &= ~(1 << (number - 1));
        }
    }
    return buttons & rule;
}

std::vector<BindingConflict> ConflictsOf(const KeyBindings& bindings) {
    std::vector<BindingConflict> conflicts;
    for (size_t first = 0; first < kBindableActionCount; ++first) {
        const auto& firstInputs = bindings.listed[first];
        if (!firstInputs) {
            continue;
        }
        for (size_t second = first + 1; second < kBindableActionCount; ++second) {
            const auto& secondInputs = bindings.listed[second];
            if (!secondInputs) {
                continue;
            }
            for (const BoundInput& input : *firstInputs) {
                if (Lists(*secondInputs, input)) {
                    conflicts.push_back({input, kBindableActions[first], kBindableActions[second]});
                }
            }
        }
    }
    return conflicts;
}

}  // namespace tumbix

// The player's own keys: their names, what every key and button does with them, and how they
// are stored.
#include "app/input/key_bindings.h"

#include <gtest/gtest.h>

#include <QMetaEnum>

#include <string>
#include <vector>

#include "records/record_reader.h"
#include "records/record_writer.h"
#include "settings/settings_store.h"
#include "tests/unit/settings/store_fixture.h"

namespace tumbix {
namespace {

constexpr int kKeypad = static_cast<int>(Qt::KeypadModifier);

BoundInput Key(int key) {
    return BoundInput::Key(key);
}

TEST(KeyBindingNames, ReadAsTheKeysTheyNameAndRefuseWhatCannotBeBound) {
    struct Case {
        const char* name;
        std::optional<BoundInput> input;
    };
    const Case cases[] = {
        {"Q", Key(Qt::Key_Q)},
        {" q ", Key(Qt::Key_Q)},
        {"Space", Key(Qt::Key_Space)},
        {"Return", Key(Qt::Key_Return)},
        {"Num+4", Key(kKeypad | Qt::Key_4)},
        {"Comma", Key(Qt::Key_Comma)},
        {"Num+Comma", Key(kKeypad | Qt::Key_Comma)},  // the decimal key of many layouts
        {"Key0x1001250", Key(Qt::Key_Dead_Grave)},    // a key Qt has no name for
        {"num+key0xa0", Key(kKeypad | 0xA0)},
        {"Key0x4000051", std::nullopt},  // a modifier's bit is no key
        {"Key0x", std::nullopt},
        {"Button3", BoundInput::Button(3)},
        {"button16", BoundInput::Button(16)},
        {"Button0", std::nullopt},
        {"Button17", std::nullopt},
        {"Ctrl+Q", std::nullopt},  // a key with Ctrl is no key of its own
        {"Escape", std::nullopt},  // the boss key
        {"F1", std::nullopt},      // help
        {"Shift", std::nullopt},   // a modifier alone
        {"Q, W", std::nullopt},    // two keys in one
        {"NoSuchKey", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseInput(QString::fromUtf8(c.name)), c.input);
        if (c.input) {
            EXPECT_EQ(ParseInput(InputName(*c.input)), c.input) << "its name reads back";
        }
    }
}

// Every key the binding dialog can capture, on the keypad or not, is written as a name that
// reads back as that key and that holds no comma, which separates a stored list's names.
TEST(KeyBindingNames, EveryCapturableKeySurvivesTheStoredList) {
    std::vector<std::string> failures;
    const auto check = [&](int key, Qt::KeyboardModifiers modifiers) {
        const std::optional<BoundInput> input = InputOfKey(key, modifiers);
        if (!input) {
            return;
        }
        const QString name = InputName(*input);
        if (name.isEmpty() || name.contains(',') || ParseInput(name) != input) {
            failures.push_back(QString::asprintf("0x%x%s as \"", key,
                                                 modifiers != Qt::NoModifier ? " (keypad)" : "")
                                   .toStdString() +
                               name.toStdString() + '"');
        }
    };
    // Every key Qt names, and letters of other scripts, which a keyboard of that layout sends
    // as their own code points.
    const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    for (int i = 0; i < keys.keyCount(); ++i) {
        check(keys.value(i), Qt::NoModifier);
        check(keys.value(i), Qt::KeypadModifier);
    }
    for (const int letter : {0x416 /* Ж */, 0x3A3 /* Σ */, 0x5D0 /* א */, 0x3042 /* あ */}) {
        check(letter, Qt::NoModifier);
    }
    ASSERT_GT(keys.keyCount(), 400);
    EXPECT_TRUE(failures.empty()) << failures.size() << " keys, first: " << failures.front();
}

TEST(KeyBindingMeaning, ListedActionsHaveExactlyTheirKeysAndTheOthersKeepTheirs) {
    KeyBindings bindings;
    bindings.Listed(BindableAction::Pause) = std::vector{Key(Qt::Key_Q)};
    bindings.Listed(BindableAction::Left) = std::vector{Key(Qt::Key_A), Key(Qt::Key_Z)};
    bindings.Listed(BindableAction::Drop) = std::vector<BoundInput>{};  // no key at all
    bindings.Listed(BindableAction::DropOne) = std::vector{BoundInput::Button(1)};
    const SettingsRecord settings;  // Space drops, Up, Z and the keypad's 5 and 8 rotate up
    using Kind = InputMeaning::Kind;
    struct Case {
        const char* label;
        BoundInput input;
        Kind kind;
        BindableAction action;
    };
    const Case cases[] = {
        {"Q pauses", Key(Qt::Key_Q), Kind::Bound, BindableAction::Pause},
        {"P no longer does", Key(Qt::Key_P), Kind::Unbound, {}},
        {"A moves left", Key(Qt::Key_A), Kind::Bound, BindableAction::Left},
        {"the left arrow no longer does", Key(Qt::Key_Left), Kind::Unbound, {}},
        {"nor the keypad's 4", Key(kKeypad | Qt::Key_4), Kind::Unbound, {}},
        {"Z moves left, taken from rotate up", Key(Qt::Key_Z), Kind::Bound, BindableAction::Left},
        {"Up still rotates", Key(Qt::Key_Up), Kind::AsSpecified, {}},
        {"the right arrow still moves right", Key(Qt::Key_Right), Kind::AsSpecified, {}},
        {"Space dropped: Drop is listed empty", Key(Qt::Key_Space), Kind::Unbound, {}},
        {"G still starts", Key(Qt::Key_G), Kind::AsSpecified, {}},
        {"Escape stays the boss key", Key(Qt::Key_Escape), Kind::AsSpecified, {}},
        {"a key nobody has", Key(Qt::Key_J), Kind::Unbound, {}},
        {"button 1 drops one row", BoundInput::Button(1), Kind::Bound, BindableAction::DropOne},
        {"button 2 still rotates down", BoundInput::Button(2), Kind::AsSpecified, {}},
        {"button 3 goes to the joystick rule", BoundInput::Button(3), Kind::AsSpecified, {}},
        {"button 5 does nothing unbound", BoundInput::Button(5), Kind::Unbound, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const InputMeaning meaning = MeaningOf(c.input, bindings, settings);
        EXPECT_EQ(meaning.kind, c.kind);
        if (c.kind == Kind::Bound) {
            EXPECT_EQ(meaning.action, c.action);
        }
    }
    // What each action has now, as the dialog shows it.
    EXPECT_EQ(EffectiveInputs(BindableAction::RotateUp, bindings, settings),
              (std::vector{Key(Qt::Key_Up), Key(kKeypad | Qt::Key_8), Key(kKeypad | Qt::Key_5)}));
    EXPECT_EQ(EffectiveInputs(BindableAction::Drop, bindings, settings), std::vector<BoundInput>{});
    EXPECT_EQ(MenuShortcuts(BindableAction::Pause, bindings, settings),
              QList<QKeySequence>{QKeySequence(Qt::Key_Q)});
    EXPECT_EQ(MenuShortcuts(BindableAction::Start, bindings, settings),
              QList<QKeySequence>{QKeySequence(Qt::Key_G)});
    // Button 1 is bound: the joystick rule no longer sees it; 2 to 4 it does; 5 never.
    EXPECT_EQ(RuleButtons(0b11111, bindings), 0b1110);
}

TEST(KeyBindingMeaning, FollowsTheSettingsDialogsKeyChoices) {
    SettingsRecord settings;
    settings.Key[2] = 3;  // Key3, Space: rotates down
    KeyBindings none;
    EXPECT_EQ(SpecifiedActionOf(Key(Qt::Key_Space), settings), BindableAction::RotateDown);
    EXPECT_EQ(MeaningOf(Key(Qt::Key_Space), none, settings).kind, InputMeaning::Kind::AsSpecified);
    KeyBindings rotateDown;
    rotateDown.Listed(BindableAction::RotateDown) = std::vector{Key(Qt::Key_C)};
    EXPECT_EQ(MeaningOf(Key(Qt::Key_Space), rotateDown, settings).kind,
              InputMeaning::Kind::Unbound);
    // Without any binding the menu keeps its keys and the joystick rule every button it reads.
    EXPECT_EQ(MenuShortcuts(BindableAction::Stop, none, settings),
              QList<QKeySequence>{QKeySequence(Qt::Key_S)});
    EXPECT_EQ(RuleButtons(0xFFFF, none), 0xF);
}

TEST(KeyBindingConflicts, AnInputListedForTwoActionsIsNamed) {
    KeyBindings bindings;
    bindings.Listed(BindableAction::Left) = std::vector{Key(Qt::Key_A)};
    bindings.Listed(BindableAction::Right) = std::vector{Key(Qt::Key_D), Key(Qt::Key_A)};
    const std::vector<BindingConflict> conflicts = ConflictsOf(bindings);
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0].input, Key(Qt::Key_A));
    EXPECT_EQ(conflicts[0].first, BindableAction::Left);
    EXPECT_EQ(conflicts[0].second, BindableAction::Right);
}

class KeyBindingStore : public StoreTest {};

TEST_F(KeyBindingStore, HandWrittenValuesReadWithTheirFaultsToldAndSavedBackExactly) {
    WriteConf(
        "[Setup]\nWait=250\n[Bindings]\nPause=P,Q\nLeft=A,Ctrl+X, ,Num+4\nRight=Q,D\n"
        "Drop=\nRotateUp=Button5\n");
    SettingsStore store;
    std::vector<std::string> problems;
    const KeyBindings bindings = LoadKeyBindings(store, &problems);
    EXPECT_EQ(bindings.Listed(BindableAction::Pause), std::vector{Key(Qt::Key_P)});
    EXPECT_EQ(bindings.Listed(BindableAction::Left),
              (std::vector{Key(Qt::Key_A), Key(kKeypad | Qt::Key_4)}));
    // Q twice: the action first in the order of the values keeps it.
    EXPECT_EQ(bindings.Listed(BindableAction::Right),
              (std::vector{Key(Qt::Key_Q), Key(Qt::Key_D)}));
    EXPECT_EQ(bindings.Listed(BindableAction::Drop), std::vector<BoundInput>{});
    EXPECT_EQ(bindings.Listed(BindableAction::RotateUp), std::vector{BoundInput::Button(5)});
    EXPECT_FALSE(bindings.Listed(BindableAction::Start).has_value());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("Bindings/Left: 'Ctrl+X'"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("Bindings/Pause: 'Q' is already bound to Right"), std::string::npos)
        << problems[1];
    EXPECT_EQ(BindingsText(bindings), "Left=A,Num+4 Right=Q,D Drop= RotateUp=Button5 Pause=P");

    // An action no longer listed leaves the file; the other options stay as they were.
    KeyBindings changed = bindings;
    changed.Listed(BindableAction::Pause).reset();
    changed.Listed(BindableAction::Stop) =
        std::vector{Key(Qt::Key_Comma), Key(kKeypad | Qt::Key_Comma), Key(Qt::Key_Dead_Grave)};
    SaveKeyBindings(store, changed);
    const std::string conf = ReadConf();
    EXPECT_EQ(conf.find("Pause="), std::string::npos) << conf;
    EXPECT_NE(conf.find("Wait=250"), std::string::npos) << conf;
    SettingsStore reread;
    EXPECT_EQ(LoadKeyBindings(reread, nullptr), changed);
}

// A game's record states the bindings in one header line: more inputs than that line can hold
// are left out when the bindings are read, so every record the game writes verifies.
TEST_F(KeyBindingStore, NoMoreInputsThanARecordsHeaderLineHolds) {
    std::string letters;
    for (char32_t letter = 0x4E00; letter < 0x4E00 + 20000; ++letter) {
        letters += QString::fromUcs4(&letter, 1).toStdString() + ',';
    }
    WriteConf("[Bindings]\nLeft=" + letters + "\nPause=Q\n");
    SettingsStore store;
    std::vector<std::string> problems;
    const KeyBindings bindings = LoadKeyBindings(store, &problems);
    const std::string header = std::string(kHeaderMark) + "bindings " + BindingsText(bindings);
    EXPECT_LE(header.size(), kMaxRecordLineBytes);
    EXPECT_GT(header.size(), kMaxRecordLineBytes - 16) << "no more is left out than must be";
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("longer than a game record can state"), std::string::npos)
        << problems[0];
    EXPECT_NO_THROW(ReadRecord(header + "\nstart\n"));
}

// Two instances: the binding dialog's OK writes only the actions the player changed there,
// so another instance's binding of another action stays.
TEST_F(KeyBindingStore, TheDialogsOkWritesOnlyTheActionsItChanged) {
    WriteConf("[Bindings]\nLeft=A\n");
    SettingsStore first;
    SettingsStore second;
    const KeyBindings firstBefore = LoadKeyBindings(first, nullptr);
    KeyBindings secondAfter = LoadKeyBindings(second, nullptr);
    const KeyBindings secondBefore = secondAfter;
    secondAfter.Listed(BindableAction::Pause) = std::vector{Key(Qt::Key_Q)};
    SaveKeyBindings(second, secondBefore, secondAfter);
    KeyBindings firstAfter = firstBefore;  // knows nothing of Pause=Q
    firstAfter.Listed(BindableAction::Left) = std::vector{Key(Qt::Key_J)};
    SaveKeyBindings(first, firstBefore, firstAfter);
    const std::string conf = ReadConf();
    EXPECT_NE(conf.find("Pause=Q"), std::string::npos) << conf;
    EXPECT_NE(conf.find("Left=J"), std::string::npos) << conf;
    EXPECT_EQ(conf.find("Right="), std::string::npos) << conf;
}

TEST_F(KeyBindingStore, NoSectionMeansNoBindings) {
    WriteConf("[Setup]\nWait=250\n");
    SettingsStore store;
    EXPECT_TRUE(LoadKeyBindings(store, nullptr).Empty());
    EXPECT_EQ(BindingsText(KeyBindings{}), "");
}

}  // namespace
}  // namespace tumbix

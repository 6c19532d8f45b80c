// The binding dialog as a player uses it: a slot clicked takes the next key, Tab, Return and
// the arrows included, or the next pad button; Escape and the keys no binding can hold leave
// it as it was; two actions listing one input keep OK off; the defaults come back per action
// and all at once.
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/dialogs/key_binding_dialog.h"

using namespace tumbix;

// Registering these types lets them serve as QTest data columns and QFETCH targets.
Q_DECLARE_METATYPE(tumbix::BindableAction)
Q_DECLARE_METATYPE(std::vector<tumbix::BoundInput>)

namespace {

// Packs the keypad flag into the key's int, as the test data and bindings encode keys. Press
// splits it out again: Keypad(Qt::Key_4) is pressed as Key_4 with KeypadModifier.
constexpr int Keypad(Qt::Key key) {
    return key | static_cast<int>(Qt::KeypadModifier);
}

BoundInput Key(int key) {
    return BoundInput::Key(key);
}

QString NameOf(BindableAction action) {
    // The action's enum value indexes kBindingNames. The size is passed explicitly because a
    // string_view need not be NUL-terminated. The names build object names such as
    // "effective_Left".
    const std::string_view name = kBindingNames[static_cast<size_t>(action)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

// Each test opens a fresh dialog through Open, and cleanup destroys it. Controls are found by
// object name: slot_<action>_0, _1 or _pad, clear_<slot>, effective_<action>, defaults_<action>,
// allDefaults, status and conflicts.
class KeyBindingDialogTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<KeyBindingDialog> dialog_;

    void Open(const KeyBindings& bindings = {}) {
        // The default empty KeyBindings lists no action, so every action starts from its default
        // inputs.
        dialog_ = std::make_unique<KeyBindingDialog>(bindings, SettingsRecord{});
        dialog_->show();
    }
    template <typename T>
    T* Find(const QString& name) {
        auto* found = dialog_->findChild<T*>(name);
        if (found == nullptr) {
            // A renamed or missing control stops the run with a message instead of a null
            // dereference later.
            qFatal("no control %s", qPrintable(name));
        }
        return found;
    }
    QPushButton* Slot(const QString& name) {
        return Find<QPushButton>(QStringLiteral("slot_") + name);
    }
    QString Text(const QString& name) { return Find<QLabel>(name)->text(); }
    QStringList Effective(BindableAction action) {
        // The effective label lists an action's input labels joined by ", ", so splitting gives
        // one entry per input.
        return Text(QStringLiteral("effective_") + NameOf(action)).split(QStringLiteral(", "));
    }
    // A key as the desktop delivers it: to the dialog's window, which hands it to its focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Sending to the window handle lets the dialog's own focus and key handling see the key as
        // the desktop would deliver it. That is what the test needs to prove Tab, Return and Space
        // are captured rather than acted on.
        QTest::keyClick(dialog_->windowHandle(), static_cast<Qt::Key>(key & ~Qt::KeypadModifier),
                        modifiers | Qt::KeyboardModifiers(key & Qt::KeypadModifier));
    }
    bool OkEnabled() {
        // An empty name makes findChild match the first QDialogButtonBox of any name.
        return Find<QDialogButtonBox>({})->button(QDialogButtonBox::Ok)->isEnabled();
    }
    static const QString& Waiting() {
        // The prompt a slot shows while it waits for input; it is built once and reused.
        static const QString text = KeyBindingDialog::tr("キーを押してください");
        return text;
    }

  private slots:
    void cleanup() { dialog_.reset(); }

    void capturedKeyIsBound_data() {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<BindableAction>("action");
        QTest::addColumn<int>("key");
        QTest::addColumn<std::vector<BoundInput>>("listed");
        // An action not listed starts from the keys it had, then the slot changes.
        QTest::newRow("letter") << "Left_0" << BindableAction::Left << int(Qt::Key_Z)
                                << std::vector{Key(Qt::Key_Z), Key(Keypad(Qt::Key_4))};
        QTest::newRow("Tab") << "Drop_1" << BindableAction::Drop << int(Qt::Key_Tab)
                             << std::vector{Key(Qt::Key_Space), Key(Qt::Key_Tab)};
        QTest::newRow("Space") << "Pause_0" << BindableAction::Pause << int(Qt::Key_Space)
                               << std::vector{Key(Qt::Key_Space)};
        QTest::newRow("Return") << "Stop_1" << BindableAction::Stop << int(Qt::Key_Return)
                                << std::vector{Key(Qt::Key_S), Key(Qt::Key_Return)};
        QTest::newRow("arrow") << "Right_0" << BindableAction::Right << int(Qt::Key_Left)
                               << std::vector{Key(Qt::Key_Left), Key(Keypad(Qt::Key_6))};
        QTest::newRow("keypad") << "Start_1" << BindableAction::Start << Keypad(Qt::Key_4)
                                << std::vector{Key(Qt::Key_G), Key(Keypad(Qt::Key_4))};
        // A key the row has in its other slot changes places.
        QTest::newRow("swap") << "Left_0" << BindableAction::Left << Keypad(Qt::Key_4)
                              << std::vector{Key(Keypad(Qt::Key_4)), Key(Qt::Key_Left)};
        // RotateDown's pad button stays in its list when a key slot changes, as {C, Button(2)}
        // shows.
        QTest::newRow("pad button kept")
            << "RotateDown_0" << BindableAction::RotateDown << int(Qt::Key_C)
            << std::vector{Key(Qt::Key_C), BoundInput::Button(2)};
    }
    void capturedKeyIsBound() {
        QFETCH(QString, slot);
        QFETCH(BindableAction, action);
        QFETCH(int, key);
        QFETCH(std::vector<BoundInput>, listed);
        Open();
        QPushButton* button = Slot(slot);
        // Clicking the slot sets it waiting, and the next key press is captured into it.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), Waiting());
        Press(key);

        QVERIFY(dialog_->isVisible());             // neither Return nor Space answered the dialog
        QCOMPARE(dialog_->focusWidget(), button);  // nor did Tab move on
        QCOMPARE(button->text(), InputLabel(Key(key)));
        // The key held on repeats: its repeats neither set the slot waiting again nor answer
        // the dialog.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The last argument marks the events as auto-repeat. They are sent straight to the
            // button, which must neither re-arm nor pass them on to the dialog.
            QKeyEvent repeat(type, key & ~Qt::KeypadModifier,
                             Qt::KeyboardModifiers(key & Qt::KeypadModifier), QString(), true);
            QApplication::sendEvent(button, &repeat);
        }
        QCOMPARE(button->text(), InputLabel(Key(key)));
        QVERIFY(dialog_->isVisible());
        KeyBindings expected;
        expected.Listed(action) = listed;
        // Only the changed action is listed; every other action stays unlisted.
        QCOMPARE(dialog_->Result(), expected);
        // The key now plays the bound action only: taken from the one it had without bindings.
        for (const BindableAction other : kBindableActions) {
            // Each action's effective label must contain the key exactly when it is the bound
            // action, so binding a key removes it from an action that had it by default.
            QCOMPARE(Effective(other).contains(InputLabel(Key(key))), other == action);
        }
    }

    void escapeCancelsWait_data() {
        QTest::addColumn<QString>("slot");
        QTest::newRow("key slot") << "Left_0";
        QTest::newRow("pad slot") << "Left_pad";
    }
    void escapeCancelsWait() {
        QFETCH(QString, slot);
        Open();
        QPushButton* button = Slot(slot);
        const QString before = button->text();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->text() != before);
        // A pad slot ignores a key such as Z and keeps waiting, which the Escape below then
        // cancels.
        if (slot.endsWith(QLatin1String("pad"))) {
            Press(Qt::Key_Z);  // a pad slot takes no key
        }
        Press(Qt::Key_Escape);
        QCOMPARE(button->text(), before);
        QVERIFY(dialog_->isVisible());
        // Cancelling lists nothing, so the result stays empty.
        QVERIFY(dialog_->Result().Empty());
        // With nothing waiting, Escape is the dialog's again.
        Press(Qt::Key_Escape);
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
    }

    void refusedKeyKeepsWaiting_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // Rows cover the help key, keys with Ctrl or Alt, and lone modifier keys; none may be
        // bound.
        QTest::newRow("help key") << int(Qt::Key_F1) << Qt::KeyboardModifiers();
        QTest::newRow("with Ctrl") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("with Alt") << int(Qt::Key_L) << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Shift alone")
            << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl alone")
            << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void refusedKeyKeepsWaiting() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Open();
        QPushButton* button = Slot(QStringLiteral("Pause_1"));
        QTest::mouseClick(button, Qt::LeftButton);
        const QString prompt = Text(QStringLiteral("status"));
        Press(key, modifiers);
        QCOMPARE(button->text(), Waiting());
        QVERIFY(dialog_->Result().Empty());
        QVERIFY(dialog_->isVisible());
        const QString why = Text(QStringLiteral("status"));
        // The status label must change from the prompt to a reason, and the slot keeps waiting.
        QVERIFY2(!why.isEmpty() && why != prompt, qPrintable(why));
        // Still waiting: the next key is taken.
        Press(Qt::Key_Q);
        KeyBindings expected;
        // Pause's slot 0 keeps its default P, and Q fills slot 1.
        expected.Listed(BindableAction::Pause) = {Key(Qt::Key_P), Key(Qt::Key_Q)};
        QCOMPARE(dialog_->Result(), expected);
    }

    void conflictKeepsOkOff() {
        Open();
        QTest::mouseClick(Slot(QStringLiteral("Left_0")), Qt::LeftButton);
        Press(Qt::Key_Z);
        // Binding Z to Left drops Z from RotateUp's effective keys, so OK stays enabled.
        QVERIFY(OkEnabled());  // Z was taken from 上回転, which is not listed: no conflict
        QTest::mouseClick(Slot(QStringLiteral("RotateUp_0")), Qt::LeftButton);
        Press(Qt::Key_Z);

        // Now both listed actions name Z, so OK is disabled. Only the two slots holding Z get the
        // conflict property.
        QVERIFY(!OkEnabled());
        const QString named = Text(QStringLiteral("conflicts"));
        for (const QString& part :
             {InputLabel(Key(Qt::Key_Z)), QStringLiteral("左へ移動"), QStringLiteral("上回転")}) {
            QVERIFY2(named.contains(part), qPrintable(named));
        }
        QVERIFY(Slot(QStringLiteral("Left_0"))->property("conflict").toBool());
        QVERIFY(Slot(QStringLiteral("RotateUp_0"))->property("conflict").toBool());
        QVERIFY(!Slot(QStringLiteral("Left_1"))->property("conflict").toBool());
        QVERIFY(!Slot(QStringLiteral("RotateUp_1"))->property("conflict").toBool());

        // Clearing one of the two Z slots resolves the conflict and turns OK back on.
        QTest::mouseClick(Find<QToolButton>(QStringLiteral("clear_Left_0")), Qt::LeftButton);
        QVERIFY(OkEnabled());
        QVERIFY(Text(QStringLiteral("conflicts")).isEmpty());
        QVERIFY(!Slot(QStringLiteral("RotateUp_0"))->property("conflict").toBool());
        KeyBindings expected;
        expected.Listed(BindableAction::Left) = {Key(Keypad(Qt::Key_4))};
        expected.Listed(BindableAction::RotateUp) = {Key(Qt::Key_Z), Key(Keypad(Qt::Key_8)),
                                                     BoundInput::Button(1)};
        QCOMPARE(dialog_->Result(), expected);
    }

    void clearedSlot_data() {
        QTest::addColumn<QString>("clear");
        QTest::addColumn<BindableAction>("action");
        QTest::addColumn<std::vector<BoundInput>>("listed");
        QTest::newRow("first key")
            << "Left_0" << BindableAction::Left << std::vector{Key(Keypad(Qt::Key_4))};
        QTest::newRow("second key")
            << "Drop_1" << BindableAction::Drop << std::vector{Key(Qt::Key_Space)};
        QTest::newRow("pad button") << "RotateUp_pad" << BindableAction::RotateUp
                                    << std::vector{Key(Qt::Key_Up), Key(Qt::Key_Z)};
        // Clearing an action's only key lists it with an empty list. This differs from unlisted:
        // Pause then has no input, not its default P.
        QTest::newRow("only key") << "Pause_0" << BindableAction::Pause
                                  << std::vector<BoundInput>{};
    }
    void clearedSlot() {
        QFETCH(QString, clear);
        QFETCH(BindableAction, action);
        QFETCH(std::vector<BoundInput>, listed);
        Open();
        QTest::mouseClick(Find<QToolButton>(QStringLiteral("clear_") + clear), Qt::LeftButton);
        KeyBindings expected;
        expected.Listed(action) = listed;
        QCOMPARE(dialog_->Result(), expected);
    }

    void keepsTheSizeOfItsContents() {
        Open(KeyBindings{});
        const QSize shown = dialog_->size();
        // Equal minimum and maximum sizes fix the dialog's size, so resizing to 32767 by 32767
        // leaves it unchanged.
        QCOMPARE(dialog_->minimumSize(), dialog_->maximumSize());  // the desktop cannot stretch it
        dialog_->resize(32767, 32767);
        QCOMPARE(dialog_->size(), shown);
        QVERIFY(shown.width() >= dialog_->sizeHint().width());
    }

    void defaultsUnlist() {
        KeyBindings bindings;
        bindings.Listed(BindableAction::Left) = {Key(Qt::Key_Z)};
        // An explicitly empty list means Pause is listed with no inputs, unlike an action left
        // unlisted.
        bindings.Listed(BindableAction::Pause) = std::vector<BoundInput>{};
        Open(bindings);
        const QString z = InputLabel(Key(Qt::Key_Z));
        QCOMPARE(Effective(BindableAction::Left), QStringList{z});
        QVERIFY(!Effective(BindableAction::RotateUp).contains(z));
        QVERIFY(!Effective(BindableAction::Pause).contains(InputLabel(Key(Qt::Key_P))));
        // Drop is not listed, so its defaults button has nothing to undo and is disabled.
        QVERIFY(!Find<QPushButton>(QStringLiteral("defaults_Drop"))->isEnabled());

        // Restoring Left's defaults unlists only Left; Pause stays listed and empty. Z returns to
        // RotateUp, and the Left arrow returns to Left.
        QTest::mouseClick(Find<QPushButton>(QStringLiteral("defaults_Left")), Qt::LeftButton);
        KeyBindings expected;
        expected.Listed(BindableAction::Pause) = std::vector<BoundInput>{};
        QCOMPARE(dialog_->Result(), expected);
        QVERIFY(Effective(BindableAction::RotateUp).contains(z));
        QVERIFY(Effective(BindableAction::Left).contains(InputLabel(Key(Qt::Key_Left))));

        // Restoring all defaults unlists every action, so the result is empty and P is back on
        // Pause.
        QTest::mouseClick(Find<QPushButton>(QStringLiteral("allDefaults")), Qt::LeftButton);
        QVERIFY(dialog_->Result().Empty());
        QVERIFY(Effective(BindableAction::Pause).contains(InputLabel(Key(Qt::Key_P))));
    }

    void padButtonCaptured_data() {
        QTest::addColumn<bool>("wait");
        QTest::addColumn<int>("heldBefore");
        // polls are bitmasks of the pad buttons held at each poll, and bit n-1 is button n. For
        // example, 0x8 gives button 4, and 0x30 holds buttons 5 and 6, of which the lowest, 5, is
        // taken. 0x1 held before then 0x5 newly presses bit 2, which is button 3. A button held
        // from before counts only after it has been let go and pressed again.
        QTest::addColumn<QList<int>>("polls");
        QTest::addColumn<int>("taken");  // the button bound, 0 for none
        QTest::newRow("pressed") << true << 0 << QList<int>{0, 0x8} << 4;
        QTest::newRow("lowest of two") << true << 0 << QList<int>{0x30} << 5;
        QTest::newRow("held from before") << true << 0x1 << QList<int>{0x1, 0x1} << 0;
        QTest::newRow("held, another pressed") << true << 0x1 << QList<int>{0x1, 0x5} << 3;
        QTest::newRow("let go and pressed") << true << 0x1 << QList<int>{0x0, 0x1} << 1;
        QTest::newRow("no slot waiting") << false << 0 << QList<int>{0x8} << 0;
    }
    void padButtonCaptured() {
        QFETCH(bool, wait);
        QFETCH(int, heldBefore);
        QFETCH(QList<int>, polls);
        QFETCH(int, taken);
        Open();
        // This first poll records what is already held, so a button down before the click is not
        // taken as a new press.
        dialog_->PadButtons(heldBefore);
        if (wait) {
            QTest::mouseClick(Slot(QStringLiteral("RotateDown_pad")), Qt::LeftButton);
        }
        for (const int buttons : polls) {
            dialog_->PadButtons(buttons);
        }
        KeyBindings expected;
        if (taken != 0) {
            // The pad button joins RotateDown's key X, which stays in its list.
            expected.Listed(BindableAction::RotateDown) = {Key(Qt::Key_X),
                                                           BoundInput::Button(taken)};
            QCOMPARE(Slot(QStringLiteral("RotateDown_pad"))->text(),
                     InputLabel(BoundInput::Button(taken)));
        }
        QCOMPARE(dialog_->Result(), expected);
    }
};

QTEST_MAIN(KeyBindingDialogTest)
#include "tst_key_binding_dialog.moc"

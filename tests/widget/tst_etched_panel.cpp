// EtchedPanel: carrying its enabled state down through containers, overriding children's own
// states, the etched frame, UpdateParent, and repainting group boxes.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "widgets/etched_panel.h"

using namespace tumbix;

namespace {

// Counts paint events of a widget.
class PaintCounter : public QObject {
  public:
    // Watches the widget through an event filter that never consumes an event, so painting goes on
    // as usual.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Creates W as a child of parent and adds it to parent's layout. The first call gives parent a
// QVBoxLayout, so every child is laid out.
template <class W>
W* Add(QWidget* parent) {
    auto* w = new W(parent);
    if (parent->layout() == nullptr) {
        new QVBoxLayout(parent);
    }
    parent->layout()->addWidget(w);
    return w;
}

}  // namespace

class TestKvPanel : public QObject {
    Q_OBJECT

  private slots:
    void defaultsAreAnEtchedFrame();
    void disablingGreysEveryControlAndEnablingRestoresThem();
    void panelOverridesAChildDisabledOnItsOwn();
    void unchangedValueVisitsNoChild();
    void nestedGroupBoxIsDisabledAndRepainted();
    void descendsIntoContainersOnly_data();
    void descendsIntoContainersOnly();
    void updateParent();
    void updateParentRepaintsAGroupBoxParent();
    void parentSwitchedOffAndOnLeavesChildrenAsTheyWere();
};

void TestKvPanel::defaultsAreAnEtchedFrame() {
    EtchedPanel panel;
    QCOMPARE(panel.BevelInner(), BevelCut::Raised);
    QCOMPARE(panel.BevelOuter(), BevelCut::Lowered);
    QCOMPARE(panel.UpdateParent, false);
    QCOMPARE(panel.contentsMargins(), QMargins(2, 2, 2, 2));
    // The outer bevel is lowered (dark on top), the inner one raised (light on top).
    panel.resize(40, 30);
    const QImage image = panel.grab().toImage();
    const QPalette& p = panel.palette();
    // In the 40x30 grab, rows 0 and 29 belong to the outer bevel and rows 1 and 28 to the inner
    // one. Column 10 is read so that the corners play no part.
    QCOMPARE(image.pixel(10, 0), p.color(QPalette::Dark).rgb());
    QCOMPARE(image.pixel(10, 1), p.color(QPalette::Light).rgb());
    QCOMPARE(image.pixel(10, 29), p.color(QPalette::Light).rgb());
    QCOMPARE(image.pixel(10, 28), p.color(QPalette::Dark).rgb());
    // Each bevel is one pixel, so both together leave a margin of 2; with the inner bevel set to
    // None only the outer one remains and the margin drops to 1.
    panel.SetBevelInner(BevelCut::None);
    QCOMPARE(panel.contentsMargins(), QMargins(1, 1, 1, 1));
}

void TestKvPanel::disablingGreysEveryControlAndEnablingRestoresThem() {
    EtchedPanel panel;
    const QList<QWidget*> controls = {Add<QLabel>(&panel), Add<QLineEdit>(&panel),
                                      Add<QSpinBox>(&panel), Add<QPushButton>(&panel),
                                      Add<QComboBox>(&panel)};
    // Disabling the panel must reach a label, an edit, a spin box, a button and a combo box alike.
    panel.setEnabled(false);
    for (QWidget* w : controls) {
        QVERIFY2(!w->isEnabled(), w->metaObject()->className());
    }
    panel.setEnabled(true);
    for (QWidget* w : controls) {
        QVERIFY2(w->isEnabled(), w->metaObject()->className());
    }
}

void TestKvPanel::panelOverridesAChildDisabledOnItsOwn() {
    EtchedPanel panel;
    auto* edit = Add<QLineEdit>(&panel);
    edit->setEnabled(false);
    // QWidget::setEnabled is not virtual, so the cast bypasses any setEnabled the panel declares.
    // The edit, disabled on its own, must still be switched on again.
    static_cast<QWidget&>(panel).setEnabled(false);  // also through Qt's own setter
    static_cast<QWidget&>(panel).setEnabled(true);
    QVERIFY(edit->isEnabled());
}

void TestKvPanel::unchangedValueVisitsNoChild() {
    EtchedPanel panel;
    auto* edit = Add<QLineEdit>(&panel);
    edit->setEnabled(false);
    // The panel is already enabled, so this call changes nothing and must leave the edit disabled.
    panel.setEnabled(true);
    QVERIFY(!edit->isEnabled());

    panel.setEnabled(false);
    edit->setEnabled(true);  // Qt keeps it disabled inside the disabled panel
    panel.setEnabled(false);
    // A second setEnabled(false) on a panel that is already disabled must not visit the edit,
    // because disabling the edit directly would set WA_ForceDisabled on it.
    QVERIFY(!edit->testAttribute(Qt::WA_ForceDisabled));
}

void TestKvPanel::nestedGroupBoxIsDisabledAndRepainted() {
    EtchedPanel panel;
    auto* plain = Add<QFrame>(&panel);
    auto* group = Add<QGroupBox>(plain);
    auto* edit = Add<QLineEdit>(group);
    auto* label = Add<QLabel>(group);
    label->setEnabled(false);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // It is created after the window is exposed, so only paints caused by the state change are
    // counted.
    PaintCounter paints(group);

    panel.setEnabled(false);
    QVERIFY(!group->isEnabled());
    QVERIFY(!edit->isEnabled());
    // QTRY_VERIFY runs the event loop until the group box's repaint has arrived.
    QTRY_VERIFY(paints.count > 0);

    paints.count = 0;
    panel.setEnabled(true);
    QVERIFY(group->isEnabled());
    QVERIFY(edit->isEnabled());
    QVERIFY(label->isEnabled());  // reached through two containers
    QTRY_VERIFY(paints.count > 0);
}

// A control switched off on its own deep inside `outer` is switched on again by the panel only
// when the panel goes down into `outer`.
void TestKvPanel::descendsIntoContainersOnly_data() {
    using Make = std::function<QWidget*(QWidget * panel, QWidget * *inner)>;
    // Each row builds an outer widget inside the panel and hands back, through inner, a widget
    // that lies within it.
    QTest::addColumn<Make>("make");
    QTest::addColumn<bool>("descends");
    QTest::newRow("plain frame") << Make([](QWidget* p, QWidget** inner) {
        auto* f = Add<QFrame>(p);
        *inner = Add<QPushButton>(f);
        return static_cast<QWidget*>(f);
    }) << true;
    QTest::newRow("plain widget") << Make([](QWidget* p, QWidget** inner) {
        auto* w = Add<QWidget>(p);
        *inner = Add<QPushButton>(w);
        return w;
    }) << true;
    QTest::newRow("group box") << Make([](QWidget* p, QWidget** inner) {
        auto* g = Add<QGroupBox>(p);
        *inner = Add<QPushButton>(g);
        return static_cast<QWidget*>(g);
    }) << true;
    QTest::newRow("nested panel") << Make([](QWidget* p, QWidget** inner) {
        auto* k = Add<EtchedPanel>(p);
        *inner = Add<QPushButton>(k);
        return static_cast<QWidget*>(k);
    }) << true;
    // Tab widgets, spin boxes and combo boxes are not entered, so their inner widgets keep a
    // disabled state of their own.
    QTest::newRow("tab widget") << Make([](QWidget* p, QWidget** inner) {
        auto* t = Add<QTabWidget>(p);
        auto* page = new QWidget;
        t->addTab(page, QStringLiteral("page"));
        *inner = Add<QPushButton>(page);
        return static_cast<QWidget*>(t);
    }) << false;
    QTest::newRow("spin box") << Make([](QWidget* p, QWidget** inner) {
        auto* s = Add<QSpinBox>(p);
        *inner = s->findChild<QLineEdit*>();
        return static_cast<QWidget*>(s);
    }) << false;
    QTest::newRow("combo box") << Make([](QWidget* p, QWidget** inner) {
        auto* c = Add<QComboBox>(p);
        c->setEditable(true);
        *inner = c->lineEdit();
        return static_cast<QWidget*>(c);
    }) << false;
}

void TestKvPanel::descendsIntoContainersOnly() {
    QFETCH(std::function<QWidget*(QWidget*, QWidget**)>, make);
    QFETCH(bool, descends);
    EtchedPanel panel;
    QWidget* inner = nullptr;
    QWidget* outer = make(&panel, &inner);
    // A null inner would mean the row found nothing to disable; a combo box that is not editable,
    // for example, has no lineEdit.
    QVERIFY(inner != nullptr);
    inner->setEnabled(false);
    panel.setEnabled(false);
    panel.setEnabled(true);
    // The outer widget itself is always switched back on; only what lies inside it depends on the
    // row.
    QVERIFY(outer->isEnabled());
    QCOMPARE(inner->isEnabled(), descends);
}

void TestKvPanel::updateParent() {
    // Each pass has a fresh parent and sibling, first with UpdateParent off and then with it on.
    for (bool update : {false, true}) {
        QWidget parent;
        auto* panel = Add<EtchedPanel>(&parent);
        auto* sibling = Add<QPushButton>(&parent);
        panel->UpdateParent = update;
        panel->setEnabled(false);
        // With UpdateParent set, disabling the panel also disables its parent, and with the parent
        // the sibling.
        QCOMPARE(parent.isEnabled(), !update);
        QCOMPARE(sibling->isEnabled(), !update);
        panel->setEnabled(true);  // Qt alone could not switch it on under a disabled parent
        QVERIFY(parent.isEnabled());
        QVERIFY(panel->isEnabled());
    }
}

void TestKvPanel::updateParentRepaintsAGroupBoxParent() {
    QGroupBox group;
    auto* panel = Add<EtchedPanel>(&group);
    panel->UpdateParent = true;
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    PaintCounter paints(&group);
    panel->setEnabled(false);
    QVERIFY(!group.isEnabled());
    // The group box holding the panel is disabled through UpdateParent and must be repainted.
    QTRY_VERIFY(paints.count > 0);
}

// Qt passes a parent's state down by itself; the panel acts on its own state only, so what
// the owner switched off inside it stays off when an outer container comes back.
void TestKvPanel::parentSwitchedOffAndOnLeavesChildrenAsTheyWere() {
    QWidget outer;
    auto* panel = Add<EtchedPanel>(&outer);
    panel->UpdateParent = true;
    auto* edit = Add<QLineEdit>(panel);
    edit->setEnabled(false);
    // The panel's own state never changes here, so even with UpdateParent set it must not reach
    // into the edit when outer comes back on.
    outer.setEnabled(false);
    outer.setEnabled(true);
    QVERIFY(panel->isEnabled());
    QVERIFY(!edit->isEnabled());
    QVERIFY(outer.isEnabled());
}

QTEST_MAIN(TestKvPanel)
#include "tst_etched_panel.moc"

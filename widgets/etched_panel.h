// EtchedPanel: an etched panel whose enabled state carries over to everything inside it.
#pragma once

#include <QFrame>

class QEvent;
class QPaintEvent;
class QWidget;

namespace tumbix {

enum class BevelCut { None, Lowered, Raised, Space };

class EtchedPanel : public QFrame {
    Q_OBJECT

  public:
    explicit EtchedPanel(QWidget* parent = nullptr);

    // When true, a change of the panel's own enabled state is also applied to its parent.
    bool UpdateParent = false;

    BevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(BevelCut cut);
    BevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(BevelCut cut);

    // Hides QWidget::setEnabled on purpose: Qt sends no change event when a panel inside a
    // disabled parent is switched on, yet the panel must still carry its new state over (to its
    // parent, with UpdateParent). Through a QWidget pointer the change event does the same work
    // as soon as Qt reports one.
    void setEnabled(bool enable);

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void SyncOwnEnabled();
    void EnabledChanged(bool value);
    void UpdateMargins();

    BevelCut bevelInner_ = BevelCut::Raised;
    BevelCut bevelOuter_ = BevelCut::Lowered;
    bool ownEnabled_ = true;  // the own state the children were last given
};

// Sets every direct child widget of container, in child order, to value, overriding a state
// the child was given on its own; repaints group boxes; goes down into panels, group boxes and
// plain container widgets, but not into edits, combo boxes, spinners or tab widgets.
void SetChildrenEnabled(QWidget* container, bool value);

}  // namespace tumbix

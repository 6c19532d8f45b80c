// EtchedPanel: the etched look, and carrying the enabled state to children and parent.
#include "widgets/etched_panel.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>

namespace tumbix {
namespace {

// The plain panels and widgets that only hold other controls are gone into; a subclass of
// QFrame or QWidget is a control of its own (a label, an edit, a list) and is not.
bool IsContainer(const QWidget* widget) {
    return qobject_cast<const EtchedPanel*>(widget) != nullptr ||
           qobject_cast<const QGroupBox*>(widget) != nullptr ||
           widget->metaObject() == &QFrame::staticMetaObject ||
           widget->metaObject() == &QWidget::staticMetaObject;
}

// A nested panel is switched through its own setEnabled, so that it keeps track of its state.
void SetEnabledOf(QWidget* widget, bool value) {
    if (auto* panel = qobject_cast<EtchedPanel*>(widget)) {
        panel->setEnabled(value);
    } else {
        widget->setEnabled(value);
    }
}

int BevelWidth(BevelCut cut) {
    return cut == BevelCut::None ? 0 : 1;
}

// Draws one bevel one pixel wide on the edge of rect; returns the rect inside it.
QRect DrawBevel(QPainter& painter, const QRect& rect, BevelCut cut, const QPalette& palette) {
    if (cut == BevelCut::Lowered || cut == BevelCut::Raised) {
        qDrawShadePanel(&painter, rect, palette, cut == BevelCut::Lowered, 1);
    }
    const int width = BevelWidth(cut);
    return rect.adjusted(width, width, -width, -width);
}

}  // namespace

EtchedPanel::EtchedPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);  // the bevels are drawn here, as a lowered and a raised one
    UpdateMargins();
}

void EtchedPanel::SetBevelInner(BevelCut cut) {
    bevelInner_ = cut;
    UpdateMargins();
    update();
}

void EtchedPanel::SetBevelOuter(BevelCut cut) {
    bevelOuter_ = cut;
    UpdateMargins();
    update();
}

void EtchedPanel::UpdateMargins() {
    const int m = BevelWidth(bevelInner_) + BevelWidth(bevelOuter_);
    setContentsMargins(m, m, m, m);
}

void EtchedPanel::setEnabled(bool enable) {
    QFrame::setEnabled(enable);
    SyncOwnEnabled();
}

void EtchedPanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        SyncOwnEnabled();
    }
}

// Qt also reports changes that a parent passes down; only a change of the panel's own state
// is carried over, as a parent switched off and on again must find everything as it was.
void EtchedPanel::SyncOwnEnabled() {
    const bool own = !testAttribute(Qt::WA_ForceDisabled);
    if (own == ownEnabled_) {
        return;
    }
    ownEnabled_ = own;
    EnabledChanged(own);
}

void EtchedPanel::EnabledChanged(bool value) {
    QPointer<QWidget> parent = parentWidget();
    if (UpdateParent && parent) {
        SetEnabledOf(parent, value);
        if (parent && qobject_cast<QGroupBox*>(parent) != nullptr) {
            parent->update();
        }
    }
    SetChildrenEnabled(this, value);
}

void EtchedPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = DrawBevel(painter, rect(), bevelOuter_, palette());
    DrawBevel(painter, inside, bevelInner_, palette());
}

void SetChildrenEnabled(QWidget* container, bool value) {
    if (container == nullptr) {
        return;
    }
    const QObjectList children = container->children();
    for (QObject* object : children) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow()) {
            continue;  // layouts, and dialogs that merely belong to the container
        }
        SetEnabledOf(child, value);
        if (qobject_cast<QGroupBox*>(child) != nullptr) {
            child->update();
        }
        if (IsContainer(child)) {
            SetChildrenEnabled(child, value);
        }
    }
}

}  // namespace tumbix

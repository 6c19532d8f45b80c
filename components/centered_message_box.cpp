// CenteredMessageDlg: builds the standard box and places it in its show event, once Qt has
// sized it to its text and buttons.
#include "components/centered_message_box.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <memory>

#include "components/box_placement.h"
#include "resources/string_table.h"

namespace tumbix {
namespace {

WorkArea WorkAreaOf(QWidget* form) {
    QScreen* screen = form != nullptr ? form->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QRect r = screen->availableGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

BoxRect FormRectOf(QWidget* form, const WorkArea& work) {
    if (form == nullptr) {
        return {work.left, work.top, work.right - work.left, work.bottom - work.top};
    }
    const QRect r = form->frameGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

// Qt sizes a message box in its show event, so the placement waits for it; moving there, before
// the window is mapped, also keeps Qt's own centring from showing first.
class CenteredBox : public QMessageBox {
  public:
    CenteredBox(QWidget* form, const WorkArea& work) : form_(form), work_(work) {}

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QSize size = frameGeometry().size();
        const BoxPos pos =
            CenteredBoxPos(FormRectOf(form_, work_), size.width(), size.height(), work_);
        move(pos.left, pos.top);
    }

  private:
    QWidget* form_;
    WorkArea work_;
};

void ApplyType(QMessageBox& box, MessageType type) {
    switch (type) {
        case MessageType::Warning:
            box.setWindowTitle(QStringLiteral("警告"));
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageType::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageType::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageType::Confirmation:
            box.setIcon(QMessageBox::Question);
            break;
        case MessageType::Custom:
            box.setWindowTitle(QString::fromUtf8(kApplicationTitle.data(),
                                                 static_cast<qsizetype>(kApplicationTitle.size())));
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
}

}  // namespace

ModalResult ModalResultOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Ok:
            return ModalResult::Ok;
        case QMessageBox::Cancel:
            return ModalResult::Cancel;
        case QMessageBox::Abort:
            return ModalResult::Abort;
        case QMessageBox::Retry:
            return ModalResult::Retry;
        case QMessageBox::Ignore:
            return ModalResult::Ignore;
        case QMessageBox::Yes:
            return ModalResult::Yes;
        case QMessageBox::No:
            return ModalResult::No;
        case QMessageBox::YesToAll:
            return ModalResult::YesToAll;
        case QMessageBox::NoToAll:
            return ModalResult::NoToAll;
        case QMessageBox::Close:
            return ModalResult::Close;
        default:
            return ModalResult::Cancel;  // a box closed without a button of ours counts as
                                         // cancelled
    }
}

ModalResult CenteredMessageDlg(QWidget* form, const QString& message, MessageType dialogType,
                               QMessageBox::StandardButtons buttons, int32_t helpContext) {
    const WorkArea work = WorkAreaOf(form);
    // Owned here and by no parent, so that it is destroyed on every way out, throws included.
    auto box = std::make_unique<CenteredBox>(form, work);
    ApplyType(*box, dialogType);
    box->setTextFormat(Qt::PlainText);  // the texts' leading spaces centre them
    QString text = message;
    box->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->setStandardButtons(buttons);
    if (buttons == QMessageBox::Ok) {
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    box->setProperty("helpContext", helpContext);
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    return clicked != nullptr ? ModalResultOf(box->standardButton(clicked)) : ModalResult::Cancel;
}

}  // namespace tumbix

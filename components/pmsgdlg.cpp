// CenteredMessageDlg: builds the standard box and places it in its show event, once Qt has
// sized it to its text and buttons.
#include "components/pmsgdlg.h"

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

void ApplyType(QMessageBox& box, TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::mtWarning:
            box.setWindowTitle(QStringLiteral("警告"));
            box.setIcon(QMessageBox::Warning);
            break;
        case TMsgDlgType::mtError:
            box.setIcon(QMessageBox::Critical);
            break;
        case TMsgDlgType::mtInformation:
            box.setIcon(QMessageBox::Information);
            break;
        case TMsgDlgType::mtConfirmation:
            box.setIcon(QMessageBox::Question);
            break;
        case TMsgDlgType::mtCustom:
            box.setWindowTitle(QString::fromUtf8(kApplicationTitle.data(),
                                                 static_cast<qsizetype>(kApplicationTitle.size())));
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
}

}  // namespace

int ModalResultOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Ok:
            return mrOk;
        case QMessageBox::Cancel:
            return mrCancel;
        case QMessageBox::Abort:
            return mrAbort;
        case QMessageBox::Retry:
            return mrRetry;
        case QMessageBox::Ignore:
            return mrIgnore;
        case QMessageBox::Yes:
            return mrYes;
        case QMessageBox::No:
            return mrNo;
        case QMessageBox::YesToAll:
            return mrYesToAll;
        case QMessageBox::NoToAll:
            return mrNoToAll;
        case QMessageBox::Close:
            return mrClose;
        default:
            return mrCancel;  // a box closed without a button of ours counts as cancelled
    }
}

uint16_t CenteredMessageDlg(QWidget* form, const QString& message, TMsgDlgType dialogType,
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
    const int result = clicked != nullptr ? ModalResultOf(box->standardButton(clicked)) : mrCancel;
    return static_cast<uint16_t>(result);
}

}  // namespace tumbix

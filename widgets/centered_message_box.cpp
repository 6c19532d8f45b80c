// CenteredMessageDlg: builds the standard box and places it in its show event, once Qt has
// sized it to its text and buttons.
#include "widgets/centered_message_box.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <memory>

#include "widgets/box_placement.h"

namespace tumbix {
namespace {

QString& CustomTitle() {
    static QString title;
    return title;
}

Rect RectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

Rect WorkAreaOf(QWidget* form) {
    QScreen* screen = form != nullptr ? form->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? RectOf(screen->availableGeometry()) : Rect{};
}

Rect FormRectOf(QWidget* form, const Rect& work) {
    return form != nullptr ? RectOf(form->frameGeometry()) : work;
}

// Room the window manager's title bar takes besides the title: its icon and three buttons.
constexpr int kTitleRoom = 160;

// Qt sizes a message box in its show event, so the placement waits for it; moving there, before
// the window is mapped, also keeps Qt's own centring from showing first.
class CenteredBox : public QMessageBox {
  public:
    CenteredBox(QWidget* form, const Rect& work) : form_(form), work_(work) {}

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QSize size = frameGeometry().size();
        const Point pos =
            CenteredBoxPos(FormRectOf(form_, work_), size.width(), size.height(), work_);
        move(pos.x, pos.y);
    }

  private:
    QWidget* form_;
    Rect work_;
};

void ApplyType(QMessageBox& box, MessageType type) {
    switch (type) {
        case MessageType::Warning:
            box.setWindowTitle(QCoreApplication::translate("tumbix::CenteredMessageDlg", "警告"));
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
            box.setWindowTitle(CustomTitle());
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
}

// The box with its type, text and buttons, placed once it is shown; owned by the caller.
std::unique_ptr<QMessageBox> MakeBox(QWidget* form, const QString& message, MessageType dialogType,
                                     QMessageBox::StandardButtons buttons) {
    auto box = std::make_unique<CenteredBox>(form, WorkAreaOf(form));
    ApplyType(*box, dialogType);
    box->setTextFormat(Qt::PlainText);  // the texts' leading spaces centre them
    QString text = message;
    box->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->setStandardButtons(buttons);
    if (buttons == QMessageBox::Ok) {
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    // Qt sizes a box to its text and buttons; a short text ("   GameOver!") leaves too little
    // room for the window manager to show the title beside its buttons. A spacer across the
    // bottom of the box's own layout makes it wide enough.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int titled = box->fontMetrics().horizontalAdvance(box->windowTitle()) + kTitleRoom;
        grid->addItem(new QSpacerItem(titled, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

ModalResult ResultOf(QMessageBox& box) {
    QAbstractButton* clicked = box.clickedButton();
    return clicked != nullptr ? ModalResultOf(box.standardButton(clicked)) : ModalResult::Cancel;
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

void SetCustomMessageTitle(const QString& title) {
    CustomTitle() = title;
}

ModalResult CenteredMessageDlg(QWidget* form, const QString& message, MessageType dialogType,
                               QMessageBox::StandardButtons buttons, int32_t helpContext) {
    // Owned here and by no parent, so that it is destroyed on every way out, throws included.
    std::unique_ptr<QMessageBox> box = MakeBox(form, message, dialogType, buttons);
    box->setProperty("helpContext", helpContext);
    box->exec();
    return ResultOf(*box);
}

QMessageBox* OpenCenteredMessage(QWidget* form, const QString& message, MessageType dialogType,
                                 QMessageBox::StandardButtons buttons,
                                 std::function<void(ModalResult)> closed,
                                 Qt::WindowModality modality) {
    QMessageBox* box = MakeBox(form, message, dialogType, buttons).release();
    box->setParent(form, box->windowFlags());  // goes with the form, if it goes first
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, box, [box, closed = std::move(closed)] {
        if (closed) {
            closed(ResultOf(*box));
        }
    });
    if (modality == Qt::WindowModal) {
        box->open();
    } else {
        box->setWindowModality(modality);
        box->show();
    }
    return box;
}

}  // namespace tumbix

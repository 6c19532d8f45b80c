// CenteredMessageDlg: every message box of the program, centred over a window and kept inside
// the work area of that window's screen.
#pragma once

#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace tumbix {

// Selects the caption and the icon of the box.
enum class MessageType { Warning, Error, Information, Confirmation, Custom };

// Modal results, numbered as the program's callers and tests expect them.
enum class ModalResult : uint16_t {
    None = 0,
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
    All = 8,
    NoToAll = 9,
    YesToAll = 10,
    Close = 11,
};

// The modal result a box closed with a standard button reports.
ModalResult ModalResultOf(QMessageBox::StandardButton button);

// The caption of a Custom box: the program's title, given by the program before its first box
// (empty until then).
void SetCustomMessageTitle(const QString& title);

// Shows a modal box with message, its type's caption and icon and the buttons, centred over
// form (over the primary screen when form is null), and returns the modal result. The box is gone
// when the function returns or throws. helpContext is kept on the box as its "helpContext"
// property.
ModalResult CenteredMessageDlg(QWidget* form, const QString& message, MessageType dialogType,
                               QMessageBox::StandardButtons buttons, int32_t helpContext);

// The same box without waiting for it: shown over form and returned at once, window-modal
// unless modality says otherwise (a box that must not stop the game behind it); it deletes
// itself once closed, after calling closed with its result. The caller runs no nested event
// loop.
QMessageBox* OpenCenteredMessage(QWidget* form, const QString& message, MessageType dialogType,
                                 QMessageBox::StandardButtons buttons,
                                 std::function<void(ModalResult)> closed,
                                 Qt::WindowModality modality = Qt::WindowModal);

}  // namespace tumbix

// CenteredMessageDlg: every message box of the program, centred over a window and kept inside
// the work area of that window's screen.
#pragma once

#include <QMessageBox>
#include <QString>
#include <cstdint>

class QWidget;

namespace tumbix {

// Selects the caption and the icon of the box.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Modal results, numbered as the program's callers and tests expect them.
enum TModalResult : uint16_t {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
    mrClose = 11,
};

// The modal result a box closed with a standard button reports.
int ModalResultOf(QMessageBox::StandardButton button);

// Shows a modal box with message, its type's caption and icon and the buttons, centred over
// form (over the primary screen when form is null), and returns the modal result truncated to
// 16 bits. The box is gone when the function returns or throws. helpContext is kept on the box
// as its "helpContext" property.
uint16_t CenteredMessageDlg(QWidget* form, const QString& message, TMsgDlgType dialogType,
                            QMessageBox::StandardButtons buttons, int32_t helpContext);

}  // namespace tumbix

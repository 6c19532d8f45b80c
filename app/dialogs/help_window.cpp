// HelpWindow: the program's own read-only viewer of its help text, one open at a time.
#include "app/dialogs/help_window.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include "app/language/data_paths.h"
#include "app/language/ui_language.h"
#include "app/picture/gothic_font.h"
#include "files/bounded_file.h"
#include "widgets/live_texts.h"

namespace tumbix {

namespace {

// A help text larger than this is cut, and a line longer than this is broken: the real text
// has a few kilobytes in lines of about a hundred characters, and the viewer lays out any file
// of that name at once.
constexpr size_t kMaxHelpBytes = 256 * 1024;
constexpr qsizetype kMaxLineChars = 1000;
constexpr int kFontPixels = 15;
// Room for the help text's widest lines and a screenful of them.
constexpr int kColumns = 84;
constexpr int kRows = 40;

QPointer<HelpWindow>& OpenWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

// The file's text as the viewer can show it: NUL bytes as U+FFFD, overlong lines broken.
bool ReadText(const QString& path, QString& text) {
    // Looked at first and opened without waiting: a pipe or a device of that name shows
    // nothing.
    const std::optional<BoundedRead> read =
        ReadBoundedFile(QFile::encodeName(path).toStdString(), kMaxHelpBytes, false);
    if (!read) {
        return false;
    }
    const QString raw =
        QString::fromUtf8(read->bytes.data(), static_cast<qsizetype>(read->bytes.size()));
    text.clear();
    text.reserve(raw.size());
    qsizetype column = 0;
    for (const QChar c : raw) {
        if (c == QLatin1Char('\n')) {
            column = 0;
        } else if (++column > kMaxLineChars && !c.isLowSurrogate()) {
            text += QLatin1Char('\n');
            column = 1;
        }
        text += c == QChar(0) ? QChar::ReplacementCharacter : c;
    }
    return true;
}

}  // namespace

HelpWindow* HelpWindow::Open(const QString& file, QWidget* owner) {
    QWidget* modal = QApplication::activeModalWidget();
    HelpWindow* window = OpenWindow();
    if (window == nullptr) {
        QString text;
        if (!ReadText(file, text)) {
            return nullptr;
        }
        window = new HelpWindow(file, text, owner);
        OpenWindow() = window;
    }
    window->KeepUsableBeside(modal);
    window->showNormal();
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow* HelpWindow::Current() {
    return OpenWindow();
}

bool HelpWindow::Owns(const QObject* receiver) {
    const HelpWindow* window = OpenWindow();
    if (window == nullptr || receiver == nullptr) {
        return false;
    }
    if (receiver == window || receiver == window->windowHandle()) {
        return true;
    }
    return receiver->isWidgetType() && static_cast<const QWidget*>(receiver)->window() == window;
}

HelpWindow::HelpWindow(const QString& file, const QString& text, QWidget* owner)
    : QWidget(owner, Qt::Window), file_(file), language_(CurrentLanguage()) {
    setObjectName("HelpWindow");
    setAttribute(Qt::WA_DeleteOnClose);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("helpText");
    text_->setReadOnly(true);
    // Read-only, yet the reader can still move through the text and copy from it by keys.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFont(GothicFont(kFontPixels, false));
    text_->setPlainText(text);
    // A change of language shows the help text in the new language, where there is one.
    (new LiveTexts(this))->Set([this] {
        setWindowTitle(tr("Tumbix ヘルプ"));
        if (language_ == CurrentLanguage()) {
            return;
        }
        language_ = CurrentLanguage();
        const QString shown = FindHelpFile();
        if (QString newText; !shown.isEmpty() && shown != file_ && ReadText(shown, newText)) {
            Show(shown, newText);
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    const QFontMetrics metrics(text_->font());
    QSize size(metrics.horizontalAdvance(QLatin1Char('0')) * kColumns,
               metrics.lineSpacing() * kRows);
    if (const QScreen* screen =
            owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(size);
}

void HelpWindow::Show(const QString& file, const QString& text) {
    file_ = file;
    text_->setPlainText(text);
}

void HelpWindow::KeepUsableBeside(QWidget* modal) {
    // A modal dialog blocks every window that is not its own; the help window opened from the
    // dialog's Help button joins the dialog as a transient, so that it can be read, scrolled
    // and closed while the dialog stays open.
    if (modal == nullptr || modal == this) {
        return;
    }
    winId();
    QWindow* dialog = modal->window()->windowHandle();
    if (dialog == nullptr || windowHandle()->transientParent() == dialog) {
        return;
    }
    if (isVisible()) {
        hide();  // whether a window is blocked is worked out again when it is shown
    }
    windowHandle()->setTransientParent(dialog);
}

}  // namespace tumbix

// HelpWindow: the program's own read-only viewer of its help text, one open at a time.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace tumbix {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // Shows the text of `file` in the help window: opens it, or brings the open one to the
    // front. The window belongs to `owner` and goes with it; while a modal dialog is up, it
    // is kept usable beside that dialog. A file that cannot be read shows nothing and
    // returns nullptr.
    // While it is open, a change of language shows the help text in the new language.
    static HelpWindow* Open(const QString& file, QWidget* owner);
    // The open help window, or nullptr.
    static HelpWindow* Current();
    // Whether an event sent to `receiver` is meant for the help window. Keys typed there are
    // the reader's, not the game's.
    static bool Owns(const QObject* receiver);

    QPlainTextEdit* textView() const { return text_; }

  private:
    HelpWindow(const QString& file, const QString& text, QWidget* owner);
    void KeepUsableBeside(QWidget* modal);
    // Shows the text of file, read already, unless it is shown.
    void Show(const QString& file, const QString& text);

    QPlainTextEdit* text_ = nullptr;
    QString file_;      // the file whose text is shown
    QString language_;  // the language of the texts when it was shown
};

}  // namespace tumbix

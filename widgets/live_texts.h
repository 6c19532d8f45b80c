// LiveTexts: a window's texts that follow the language of the program's texts, set again
// whenever the language changes while the window is open.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace tumbix {

class LiveTexts : public QObject {
  public:
    // Watches owner (a window) for language changes; owned by it.
    explicit LiveTexts(QWidget* owner);

    // Runs set now and again after every change of language; set reads its texts through tr().
    void Set(std::function<void()> set);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<std::function<void()>> setters_;
};

}  // namespace tumbix

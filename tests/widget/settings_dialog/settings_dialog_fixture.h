// A settings dialog over a store in a private temporary location, with the main window's hooks
// recorded, and helpers that end the modal windows it opens.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "settings/settings_dialog.h"
#include "settings/settings_store.h"

namespace tumbix {

class SettingsDialogFixture {
  public:
    // Never the user's own configuration: a new, empty location for every case.
    void Fresh() {
        opened_.clear();  // last case's dialogs go first, with whatever still watches them
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->path()));
        store_ = std::make_unique<SettingsStore>();
        reloads.clear();
        beeps = 0;
        helps = 0;
    }

    QString Home() const { return home_->path(); }
    QString ConfPath() const { return home_->path() + "/Kelpor/Tumbix.conf"; }
    SettingsStore& Store() { return *store_; }

    // A dialog over record, shown (not modally) as the main window would open it.
    QPointer<SettingsDialog> Open(SettingsRecord& record) {
        SettingsDialogHooks hooks;
        hooks.LoadPieceImages = [this](int32_t design) { reloads.push_back(design); };
        hooks.WarningBeep = [this] { ++beeps; };
        hooks.ShowHelp = [this] { ++helps; };
        opened_.push_back(std::make_unique<SettingsDialog>(record, *store_, std::move(hooks)));
        opened_.back()->show();
        return opened_.back().get();
    }

    // The stored file as "Section/Name" -> the text after '=', exactly as written.
    QMap<QString, QString> ReadConf() const {
        QMap<QString, QString> values;
        QFile file(ConfPath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            return values;
        }
        QString section;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (line.startsWith('[') && line.endsWith(']')) {
                section = line.mid(1, line.size() - 2);
            } else if (const qsizetype eq = line.indexOf('='); eq > 0) {
                values.insert(section + '/' + line.left(eq), line.mid(eq + 1));
            }
        }
        return values;
    }

    std::vector<int32_t> reloads;  // designs passed to LoadPieceImages
    int beeps = 0;                 // warning beeps
    int helps = 0;                 // help requests

  private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<SettingsStore> store_;
    std::vector<std::unique_ptr<SettingsDialog>> opened_;
};

// Types a name into an open chooser, as the player would; its list of the folder is filled in
// the background, so selecting the file there could come too early.
inline void TypeFileName(QFileDialog* chooser, const QString& path) {
    if (auto* edit = chooser->findChild<QLineEdit*>("fileNameEdit")) {
        edit->setText(path);
    }
}

// Waits for a visible top-level window of type T, then hands it to act. A modal window opened
// by the code under test is ended this way, so that no test can hang on it. The watch ends with
// owner (the dialog under test), so a window that never came cannot be taken by a later case.
template <class T>
void WhenShown(QObject* owner, std::function<void(T*)> act) {
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* target = qobject_cast<T*>(w);
            if (target != nullptr && target->isVisible()) {
                poll->stop();
                poll->deleteLater();
                act(target);
                return;
            }
        }
    });
    poll->start(10);
}

}  // namespace tumbix

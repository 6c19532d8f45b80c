// Tells when device nodes (/dev/input) come, go or change hands, through inotify: no polling.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

namespace tumbix {

class DeviceNodeWatch : public QObject {
    Q_OBJECT
  public:
    // Watches the nodes in `folder`; while the folder does not exist (a container without
    // input devices), its parent, for the folder to appear.
    explicit DeviceNodeWatch(const QString& folder, QObject* parent = nullptr);
    ~DeviceNodeWatch() override;
    DeviceNodeWatch(const DeviceNodeWatch&) = delete;
    DeviceNodeWatch& operator=(const DeviceNodeWatch&) = delete;

    // False when the system gives no inotify instance (its limit reached): nothing is noticed.
    bool Watching() const { return notifier_ != nullptr; }

  signals:
    // A node was created, removed, renamed or had its owner or permissions changed (as udev
    // does once it has set a new device up), or the folder itself appeared or went.
    void Changed();

  private:
    void WatchFolderOrParent();
    void ReadEvents();

    QString folder_;
    QString parent_;
    QString name_;  // the folder's name within its parent
    int fd_ = -1;
    int folderWatch_ = -1;
    int parentWatch_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tumbix

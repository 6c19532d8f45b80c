// An inotify instance on a device folder, read when the event loop finds it readable.
#include "app/input/device_node_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tumbix {
namespace {

constexpr uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO |
                                   IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t kParentEvents = IN_CREATE | IN_MOVED_TO | IN_ONLYDIR;

}  // namespace

DeviceNodeWatch::DeviceNodeWatch(const QString& folder, QObject* parent)
    : QObject(parent),
      folder_(QDir::cleanPath(folder)),
      parent_(QFileInfo(folder_).path()),
      name_(QFileInfo(folder_).fileName()) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) {
        std::fprintf(stderr, "tumbix: joysticks plugged in later are not noticed: %s\n",
                     std::strerror(errno));
        return;
    }
    WatchFolderOrParent();
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &DeviceNodeWatch::ReadEvents);
}

DeviceNodeWatch::~DeviceNodeWatch() {
    notifier_.reset();
    if (fd_ >= 0) {
        ::close(fd_);  // drops every watch with it
    }
}

void DeviceNodeWatch::WatchFolderOrParent() {
    const QByteArray folder = QFile::encodeName(folder_);
    const QByteArray parent = QFile::encodeName(parent_);
    if (folderWatch_ < 0) {
        folderWatch_ = inotify_add_watch(fd_, folder.constData(), kFolderEvents);
    }
    if (folderWatch_ < 0 && parentWatch_ < 0) {
        parentWatch_ = inotify_add_watch(fd_, parent.constData(), kParentEvents);
        // The folder may have appeared before the parent was watched.
        folderWatch_ = inotify_add_watch(fd_, folder.constData(), kFolderEvents);
    }
    if (folderWatch_ >= 0 && parentWatch_ >= 0) {
        inotify_rm_watch(fd_, parentWatch_);
        parentWatch_ = -1;
    }
}

void DeviceNodeWatch::ReadEvents() {
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    bool folderGone = false;
    bool folderCame = false;
    for (;;) {
        const ssize_t length = ::read(fd_, buffer, sizeof buffer);
        if (length <= 0) {
            break;  // EAGAIN: all read
        }
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (parentWatch_ >= 0 && event->wd == parentWatch_) {
                // Only the folder's own arrival matters among the parent's entries.
                if (event->len > 0 && QFile::decodeName(event->name) == name_) {
                    folderCame = true;
                }
            } else if ((event->mask & IN_IGNORED) != 0) {
                // A watch has ended: the folder's, when the folder went.
                folderGone = folderGone || event->wd == folderWatch_;
            } else {
                changed = true;  // a node's news, or the queue ran over (IN_Q_OVERFLOW)
            }
        }
    }
    if (folderGone) {
        folderWatch_ = -1;
    }
    if (folderGone || folderCame) {
        WatchFolderOrParent();
        changed = true;
    }
    if (changed) {
        emit Changed();
    }
}

}  // namespace tumbix

// A record from outside the games folder, a file or a share link, read for a replay once it
// verifies.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "records/record_reader.h"

namespace tumbix {

struct OutsideRecord {
    QString shown;                       // how the player is told which record it was
    std::optional<ReplayScript> script;  // nothing when it cannot be replayed
    std::string why;                     // why it cannot
};

// fileOrLink: a path, a file: URL or an ADDRESS#r=... link. A record is played only as what it
// proves: a changed line or counter is refused rather than shown as a game nobody played.
OutsideRecord ReadOutsideRecord(const QString& fileOrLink);

}  // namespace tumbix

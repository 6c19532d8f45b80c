// The high-score table's check of its records, run away from the window thread.
#pragma once

#include <QObject>
#include <cstddef>
#include <functional>
#include <vector>

#include "records/high_scores.h"
#include "records/record_store.h"

namespace tumbix {

// Whether the row's record replays to the counters it states and ends on the row's Score. May
// take long on a large record: call it off the window thread.
bool RecordVerified(const RecordStore& store, const HighScore& row);

// Checks every row's record on a thread of its own and hands each result, as it comes, to
// onResult(row index, verified) on receiver's thread. Nothing waits for the check: once
// receiver is gone the results that come later are dropped, and the thread ends by itself.
void VerifyInBackground(QObject* receiver, RecordStore store, std::vector<HighScore> rows,
                        std::function<void(size_t, bool)> onResult);

}  // namespace tumbix

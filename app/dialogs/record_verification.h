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

// Checks every row's record on the program's one checking thread and hands each result, as it
// comes, to onResult(row index, verified) on receiver's thread. One record is replayed at a
// time, and a row whose record file and fields are as when they were last checked is not
// checked again: its result comes at once. Nothing waits for a check: once receiver is gone
// the results that come later are dropped.
void VerifyInBackground(QObject* receiver, RecordStore store, std::vector<HighScore> rows,
                        std::function<void(size_t, bool)> onResult);

// How many record checks the program has run so far (for tests).
int RecordChecksRun();

}  // namespace tumbix

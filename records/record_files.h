// What every front end's store of records agrees on, wherever it keeps them (files on the
// desktop, the browser's storage on the page): the records' names and which records are kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/high_scores.h"

namespace tumbix {

// Records that no high-score row names are kept up to this many, the newest.
inline constexpr size_t kRecordsKept = 50;

// The name of the record of a game started at `started` ("YYYY-MM-DD HH:MM:SS", local time):
// "YYYY-MM-DD_HH-MM-SS.tsim", and for the n-th game started in the same second (n from 2)
// "YYYY-MM-DD_HH-MM-SS-n.tsim". Names so made sort in the order the games started.
std::string RecordName(std::string_view started, int n = 1);

// Of the records `names`, oldest first, those to remove: all but the ones the table or
// `alsoKept` (the daily results') names and the newest `keep` others, oldest first. The names
// RecordName makes are oldest first in name order.
std::vector<std::string> RecordsToDrop(std::vector<std::string> names,
                                       const std::vector<HighScore>& table,
                                       size_t keep = kRecordsKept,
                                       const std::vector<std::string>& alsoKept = {});

}  // namespace tumbix

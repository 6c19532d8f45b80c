// The records' names and which of them are kept.
#include "records/record_files.h"

#include <algorithm>
#include <set>

namespace tumbix {

std::string RecordName(std::string_view started, int n) {
    std::string name(started);
    // A file name holds no ':' on every system, and no space in a shell without quotes.
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), ':', '-');
    return name + (n <= 1 ? "" : '-' + std::to_string(n)) + ".tsim";
}

std::vector<std::string> RecordsToDrop(std::vector<std::string> names,
                                       const std::vector<HighScore>& table, size_t keep) {
    std::set<std::string> named;
    for (const HighScore& row : table) {
        named.insert(row.record);
    }
    // Names begin with the start's date and time, so the name order is the age order.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<std::string> others;
    for (const std::string& name : names) {
        if (named.count(name) == 0) {
            others.push_back(name);
        }
    }
    others.resize(others.size() > keep ? others.size() - keep : 0);
    return others;
}

}  // namespace tumbix

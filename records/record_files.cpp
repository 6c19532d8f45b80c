// The records' names and which of them are kept.
#include "records/record_files.h"

#include <algorithm>

namespace tumbix {

std::string RecordName(std::string_view started, int n) {
    std::string name(started);
    // A file name holds no ':' on every system, and no space in a shell without quotes.
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), ':', '-');
    return name + (n <= 1 ? "" : '-' + std::to_string(n)) + ".tsim";
}

std::vector<std::string> RecordsToDrop(std::vector<std::string> names,
                                       const std::vector<HighScore>& table, size_t keep,
                                       const std::vector<std::string>& alsoKept) {
    const auto named = [&table, &alsoKept](const std::string& name) {
        return std::any_of(table.begin(), table.end(),
                           [&name](const HighScore& row) { return row.record == name; }) ||
               std::find(alsoKept.begin(), alsoKept.end(), name) != alsoKept.end();
    };
    names.erase(std::remove_if(names.begin(), names.end(), named), names.end());
    names.resize(names.size() > keep ? names.size() - keep : 0);
    return names;
}

}  // namespace tumbix

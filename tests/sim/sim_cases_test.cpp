// Runs every scripted case under cases/ through the simulator and checks its expectations.
//
// A case is a simulator script whose comments carry what must come out:
//   #! filter KIND...   compare only trace lines of these kinds (first word); the lines of a
//                       dump count as "dump:WORD" (dump:row, dump:counters, ...), and
//                       "dump:filled-rows" keeps only the rows that hold a cell
//   #> LINE             the expected lines, in order
//   #! exit N           the expected exit status (default 0)
//   #! stderr TEXT      the expected error line
// A case with a .trace file beside it must also print exactly that file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "session/script_runner.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    std::string script;
    std::set<std::string> filter;  // empty: every line
    std::vector<std::string> expected;
    int exitStatus = 0;
    std::string stderrLine;
    bool hasStderr = false;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

Case ParseCase(const fs::path& path) {
    Case c;
    c.script = ReadFile(path);
    for (const std::string& line : Lines(c.script)) {
        if (line.rfind("#> ", 0) == 0) {
            c.expected.push_back(line.substr(3));
        } else if (line.rfind("#! filter ", 0) == 0) {
            std::istringstream words(line.substr(10));
            for (std::string w; words >> w;) {
                c.filter.insert(w);
            }
        } else if (line.rfind("#! exit ", 0) == 0) {
            c.exitStatus = std::stoi(line.substr(8));
        } else if (line.rfind("#! stderr ", 0) == 0) {
            c.stderrLine = line.substr(10);
            c.hasStderr = true;
        }
    }
    return c;
}

bool AllZeros(const std::string& rowLine) {
    std::istringstream words(rowLine);
    std::string w;
    words >> w >> w;  // "row" and the row number
    while (words >> w) {
        if (w != "0") {
            return false;
        }
    }
    return true;
}

std::vector<std::string> Filtered(const std::vector<std::string>& lines,
                                  const std::set<std::string>& filter) {
    if (filter.empty()) {
        return lines;
    }
    std::vector<std::string> kept;
    bool inDump = false;
    for (const std::string& line : lines) {
        const std::string first = line.substr(0, line.find(' '));
        if (first == "dump") {
            inDump = true;
        }
        std::string kind = inDump ? "dump:" + first : first;
        bool keep = filter.count(kind) > 0;
        if (kind == "dump:row" && filter.count("dump:filled-rows") > 0 && !AllZeros(line)) {
            keep = true;
        }
        if (keep) {
            kept.push_back(line);
        }
        if (inDump && first == "end") {
            inDump = false;
        }
    }
    return kept;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

class SimCase : public testing::TestWithParam<std::string> {};

TEST_P(SimCase, PrintsWhatTheCaseExpects) {
    const fs::path path = fs::path(TUMBIX_SIM_CASES_DIR) / (GetParam() + ".tsim");
    const Case c = ParseCase(path);
    std::istringstream in(c.script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = tumbix::RunScript(in, out, err);

    EXPECT_EQ(status, c.exitStatus);
    if (c.hasStderr) {
        EXPECT_EQ(err.str(), c.stderrLine + "\n");
    } else {
        EXPECT_EQ(err.str(), "");
    }
    EXPECT_EQ(Joined(Filtered(Lines(out.str()), c.filter)), Joined(c.expected));

    const fs::path golden = fs::path(path).replace_extension(".trace");
    if (fs::exists(golden)) {
        EXPECT_EQ(out.str(), ReadFile(golden)) << "full trace differs from " << golden;
    }
}

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(TUMBIX_SIM_CASES_DIR)) {
        if (entry.path().extension() == ".tsim") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Cases, SimCase, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace

// The native link codec on the command line, for the page's test to hold the browser's side to:
//   record_link_tool make ADDRESS RECORD   prints the link to the page that carries the record
//   record_link_tool open LINK             prints the record a link carries
// A refused record or link is named on stderr with the reason; the status is then 1.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "records/record_link.h"

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    std::string why;
    if (what == "make" && argc == 4) {
        std::ifstream in(argv[3], std::ios::binary);
        std::ostringstream record;
        record << in.rdbuf();
        if (!in) {
            std::fprintf(stderr, "record_link_tool: %s cannot be read\n", argv[3]);
            return 1;
        }
        const std::optional<std::string> link = tumbix::MakeRecordLink(argv[2], record.str(), &why);
        if (!link) {
            std::fprintf(stderr, "record_link_tool: %s\n", why.c_str());
            return 1;
        }
        std::cout << *link << '\n';
        return 0;
    }
    if (what == "open" && argc == 3) {
        const std::optional<std::string> record = tumbix::RecordOfLink(argv[2], &why);
        if (!record) {
            std::fprintf(stderr, "record_link_tool: %s\n", why.c_str());
            return 1;
        }
        std::cout << *record;
        return 0;
    }
    std::fprintf(stderr, "usage: record_link_tool make ADDRESS RECORD | open LINK\n");
    return 2;
}

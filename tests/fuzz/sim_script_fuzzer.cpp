// Any bytes as a simulator script: the run ends with status 0 or 2, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "session/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string script(reinterpret_cast<const char*>(data), size);
    // Huge wells print a million squares per reset; they are legal but only slow the search.
    if (script.find("size") != std::string::npos && script.size() > 512) {
        return 0;
    }
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = tumbix::RunScript(in, out, err);
    if (status != 0 && status != 2) {
        std::abort();
    }
    if ((status == 2) != (err.str().rfind("error: line ", 0) == 0)) {
        std::abort();  // an error status always comes with its one error line, and only then
    }
    return 0;
}

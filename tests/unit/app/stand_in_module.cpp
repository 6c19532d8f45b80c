// A module that is not the program's: built once without the entry function and once with a
// table of another version, for the loader's tests.
#include "app/sdl/sdl_module_api.h"

#ifdef TUMBIX_STAND_IN_VERSION
extern "C" __attribute__((visibility("default"))) const tumbix::SdlModuleApi* tumbix_sdl_module() {
    static const tumbix::SdlModuleApi api{TUMBIX_STAND_IN_VERSION, nullptr, nullptr, nullptr};
    return &api;
}
#else
extern "C" __attribute__((visibility("default"))) int tumbix_something_else() {
    return 1;
}
#endif

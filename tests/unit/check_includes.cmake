# Fails when a file under DIR includes anything but the C++ standard library and files of the
# folders named in ALLOWED (default: core), such as "core/board.h".
if(NOT ALLOWED)
    set(ALLOWED core)
endif()
string(REPLACE ";" "|" allowed_folders "${ALLOWED}")
set(standard
    algorithm any array atomic bit bitset cassert cctype cerrno charconv chrono cinttypes
    climits cmath compare concepts cstddef cstdint cstdio cstdlib cstring deque exception
    functional initializer_list iomanip ios iosfwd istream iterator limits list map memory
    numeric optional ostream queue random ranges ratio set span sstream stdexcept string
    string_view system_error tuple type_traits unordered_map unordered_set utility variant
    vector)
file(GLOB_RECURSE files ${DIR}/*.h ${DIR}/*.cpp)
set(bad "")
foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
        if(line MATCHES "#[ \t]*include[ \t]*\"(${allowed_folders})/[^\"]+\"")
            continue()
        elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
            list(FIND standard "${CMAKE_MATCH_1}" at)
            if(at GREATER -1)
                continue()
            endif()
        endif()
        list(APPEND bad "${f}: ${line}")
    endforeach()
endforeach()
if(bad)
    string(REPLACE ";" "\n" bad "${bad}")
    message(FATAL_ERROR "${DIR} includes something outside ${ALLOWED} and the standard library:\n${bad}")
endif()
message(STATUS "${DIR} includes only ${ALLOWED} and the standard library")

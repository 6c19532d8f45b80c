# Checks the tumbix-sim executable: help, a script file, standard input, exit statuses.
function(expect_run name expected_status)
    # The timeout only stops a run that would wait forever (on a pipe, say); it is no speed check.
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
        TIMEOUT 60)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "${name}: exit status ${status}, expected ${expected_status}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

expect_run("--help" 0 ${SIM} --help)
if(NOT out MATCHES "usage: tumbix-sim")
    message(FATAL_ERROR "--help prints no usage")
endif()

expect_run("script file" 0 ${SIM} ${CASES}/landing_single_run.tsim)
if(NOT out MATCHES "counter Score 00001")
    message(FATAL_ERROR "a script file gave no trace:\n${out}")
endif()

expect_run("standard input" 0 ${SIM} INPUT_FILE ${CASES}/landing_single_run.tsim)
if(NOT out MATCHES "counter Score 00001")
    message(FATAL_ERROR "standard input gave no trace")
endif()

expect_run("missing file" 2 ${SIM} ${CASES}/no-such-script.tsim)
if(NOT err MATCHES "^error: cannot open")
    message(FATAL_ERROR "missing file: ${err}")
endif()

expect_run("two arguments" 2 ${SIM} a b)

# Scripts that cannot be read: status 2 and one clear line, never a silent success or a wait.
set(scratch ${CMAKE_CURRENT_BINARY_DIR}/sim_cli_scratch)

file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch}/folder)
execute_process(COMMAND mkfifo ${scratch}/pipe.tsim RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "mkfifo failed")
endif()
foreach(case "folder;a folder" "pipe.tsim;not a regular file")
    list(GET case 0 name)
    list(GET case 1 reason)
    expect_run("${name}" 2 ${SIM} ${scratch}/${name})
    if(NOT err MATCHES "^error: cannot read '[^\n]*${name}': ${reason}[^\n]*\n$" OR out)
        message(FATAL_ERROR "${name}: out '${out}', err '${err}'")
    endif()
endforeach()

# "-" is standard input, not a file of that name.
expect_run("- for standard input" 0 ${SIM} - INPUT_FILE ${CASES}/landing_single_run.tsim)
if(NOT out MATCHES "counter Score 00001")
    message(FATAL_ERROR "- gave no trace: ${err}")
endif()

# A script saved with a byte-order mark runs from its first line.
file(READ ${CASES}/landing_single_run.tsim script)
string(ASCII 239 187 191 mark)
file(WRITE ${scratch}/marked.tsim "${mark}${script}")
expect_run("byte-order mark" 0 ${SIM} ${scratch}/marked.tsim)
if(NOT out MATCHES "counter Score 00001")
    message(FATAL_ERROR "a marked script failed: ${err}")
endif()

# --verify: a record that ends as it states, one with an event changed, one that states no end,
# a malformed one, and a folder.
set(record ${CASES}/../records/three_drops.tsim)
expect_run("--verify a good record" 0 ${SIM} --verify ${record})
if(NOT out MATCHES "^verify: the replay ends as the record states")
    message(FATAL_ERROR "--verify: '${out}' '${err}'")
endif()
file(READ ${record} text)
string(REPLACE "key 32  # +400" "key 37  # +400" changed "${text}")
file(WRITE ${scratch}/changed.tsim "${changed}")
expect_run("--verify a changed record" 1 ${SIM} --verify ${scratch}/changed.tsim)
if(NOT err MATCHES "^verify: the record states \"[^\n]*\", the replay ends on \"[^\n]*\"\n$")
    message(FATAL_ERROR "--verify of a changed record: '${err}'")
endif()
file(WRITE ${scratch}/no_end.tsim "size 1 21\nstart\nkey 32\n")
expect_run("--verify a record without an end" 1 ${SIM} --verify ${scratch}/no_end.tsim)
file(WRITE ${scratch}/malformed.tsim "start\nkey\n")
expect_run("--verify a malformed record" 2 ${SIM} --verify ${scratch}/malformed.tsim)
if(NOT err MATCHES "^error: line 2: ")
    message(FATAL_ERROR "--verify of a malformed record: '${err}'")
endif()
expect_run("--verify a folder" 2 ${SIM} --verify ${scratch}/folder)

# A daily record verifies; with one clock value of the day's sequence changed, or with Level
# changed, it is not the day's game, whatever its end says.
set(daily ${CASES}/../records/daily-2026-12-18.tsim)
expect_run("--verify a daily record" 0 ${SIM} --verify ${daily})
file(READ ${daily} text)
foreach(case
        "clock 29246532\n;clock 29246533\n;clock read 3 of the daily game 2026-12-18 is 29246533, the day's sequence has 29246532"
        "set Level 100\n;set Level 99\n;the daily game's options are not the standard ones: Level 99, the daily game's 100")
    list(GET case 0 from)
    list(GET case 1 to)
    list(GET case 2 reason)
    string(REPLACE "${from}" "${to}" changed "${text}")
    if(changed STREQUAL text)
        message(FATAL_ERROR "the daily record has no line '${from}'")
    endif()
    file(WRITE ${scratch}/daily.tsim "${changed}")
    expect_run("--verify a daily record with ${to}" 1 ${SIM} --verify ${scratch}/daily.tsim)
    if(NOT err STREQUAL "verify: ${reason}\n" OR out)
        message(FATAL_ERROR "--verify of a daily record with ${to}: '${out}' '${err}'")
    endif()
endforeach()
file(REMOVE_RECURSE ${scratch})

# Checks the tumbix-sim executable: help, a script file, standard input, exit statuses.
function(expect_run name expected_status)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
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

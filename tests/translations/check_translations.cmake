# Runs lupdate over the program's sources into copies of the translation sources, as the build's
# update_translations step would, and checks the copies with ts_check: a text of the code with
# no finished translation, or a translation of a text the code no longer has, fails.
# cmake -DLUPDATE=... -DTS_CHECK=... -DWORK=... "-DTS_FILES=a.ts;b.ts" "-DSOURCES=..."
#       "-DOPTIONS=..." -P check_translations.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${WORK}/${name} COPYONLY)
    list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${copies}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
execute_process(COMMAND ${TS_CHECK} ${copies} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The translations are not complete: see above. Bring the .ts files up "
        "to date (cmake --build BUILD --target update_translations) and translate the new "
        "texts with Linguist (linguist translations/tumbix_en.ts).")
endif()

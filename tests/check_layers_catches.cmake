# The layer check itself: small trees with one fault each must fail with that fault named, and
# a tree without one must pass. Run as: cmake -DCHECK=<check_layers.cmake> -DWORK=<dir> -P ...
function(tree name)
    file(REMOVE_RECURSE ${WORK}/${name})
    set(files ${ARGN})
    while(files)
        list(POP_FRONT files path text)
        file(WRITE ${WORK}/${name}/${path} "${text}\n")
    endwhile()
endfunction()

function(expect name wanted)
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK}/${name} -P ${CHECK}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(wanted STREQUAL "pass")
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${name}: a sound tree failed the check:\n${err}")
        endif()
    elseif(result EQUAL 0)
        message(FATAL_ERROR "${name}: the check let it pass; it should say: ${wanted}")
    elseif(NOT err MATCHES "${wanted}")
        message(FATAL_ERROR "${name}: the check failed without saying \"${wanted}\":\n${err}")
    endif()
endfunction()

set(include "#include")
tree(sound
    core/board.h "#pragma once"
    session/session.h "${include} \"core/board.h\""
    app/dialogs/a.cpp "${include} \"app/input/b.h\"\n${include} \"session/session.h\""
    app/input/b.h "${include} \"app/sdl/c.h\""
    app/sdl/c.h "#pragma once"
    app/window/w.cpp "${include} \"app/dialogs/a.h\"\n${include} \"widgets/box.h\""
    app/startup/main.cpp "${include} \"app/window/w.h\""
    timer/t.cpp "${include} \"core/board.h\"")
expect(sound pass)

tree(reaches_up
    core/board.h "${include} \"session/session.h\""
    session/session.h "#pragma once")
expect(reaches_up "core/board.h reaches up from core to session")

tree(dialog_reaches_window
    app/dialogs/d.cpp "${include} \"app/window/main_window.h\""
    app/window/main_window.h "#pragma once")
expect(dialog_reaches_window "app/dialogs/d.cpp reaches up from app/dialogs to app/window")

tree(window_reaches_startup
    app/window/w.cpp "${include} \"app/startup/command_line.h\"")
expect(window_reaches_startup "reaches up from app/window to app/startup")

tree(cycle_of_two
    app/input/a.h "${include} \"app/dialogs/b.h\""
    app/dialogs/b.h "${include} \"app/input/a.h\"")
expect(cycle_of_two "app/input is on an include cycle")

tree(cycle_of_three
    app/input/a.h "${include} \"app/sdl/b.h\""
    app/sdl/b.h "${include} \"app/export/c.h\""
    app/export/c.h "${include} \"app/input/a.h\"")
expect(cycle_of_three "app/sdl is on an include cycle")

tree(timer_texts
    timer/periodic_timer.cpp "${include} \"resources/string_table.h\"")
expect(timer_texts "timer/periodic_timer.cpp in timer takes the program's texts")

tree(widget_texts
    widgets/box.cpp "${include} \"resources/message_format.h\"")
expect(widget_texts "widgets/box.cpp in widgets takes the program's texts")

tree(loose_in_app
    app/main_window.cpp "${include} \"core/board.h\"")
expect(loose_in_app "app/main_window.cpp lies loose in app/")

tree(unranked_app_folder
    app/gadgets/g.cpp "${include} \"core/board.h\"")
expect(unranked_app_folder "app/gadgets has no rank among the layers")

message(STATUS "The layer check tells every fault it was shown")

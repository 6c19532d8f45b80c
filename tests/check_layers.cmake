# Fails on an include that reaches up a layer, on an include cycle between folders, and on a
# source of app/ outside a ranked folder.
# Run as: cmake -DROOT=<source folder> -P check_layers.cmake
#
# Each folder has a rank; a file may include files of its own rank and below, never above.
# app/ counts each of its folders apart. Folders of one rank may include each other, as long
# as no chain of includes leads back to where it started.
set(ranks
    core=0 files=0
    resources=1 records=1
    session=2
    settings=3 sound=3 timer=3 widgets=3
    app/picture=4 app/input=4 app/sdl=4 app/export=4 app/dialogs=4 app/language=4
    app/window=5
    app/startup=6
    tools=7 web=7 server=7)
# The timer and the widgets carry none of the program's texts: the layer above words them.
set(textless timer widgets)

cmake_minimum_required(VERSION 3.20)

if(NOT ROOT)
    message(FATAL_ERROR "ROOT (the source folder) is required")
endif()

set(folders "")
foreach(entry ${ranks})
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 folder)
    list(GET pair 1 rank)
    set(rank_${folder} ${rank})
    list(APPEND folders ${folder})
endforeach()

# The folder a project path belongs to ("app/window/x.h" -> app/window, "core/x.h" -> core);
# empty for one outside the ranked folders.
function(folder_of path out)
    set(result "")
    if(path MATCHES "^(app/[a-z_]+)/")
        set(result "${CMAKE_MATCH_1}")
    elseif(path MATCHES "^([a-z_]+)/")
        set(result "${CMAKE_MATCH_1}")
    endif()
    if(NOT DEFINED rank_${result})
        set(result "")
    endif()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(problems "")
# Every source of app/ sits in a folder of its job, and every such folder has its place.
file(GLOB loose RELATIVE ${ROOT} ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
foreach(f ${loose})
    list(APPEND problems "${f} lies loose in app/, in no folder of a job")
endforeach()
file(GLOB_RECURSE app_sources RELATIVE ${ROOT} ${ROOT}/app/*/*.h ${ROOT}/app/*/*.cpp)
foreach(f ${app_sources})
    folder_of("${f}" own)
    if(own STREQUAL "" AND f MATCHES "^(app/[a-z_]+)/")
        list(APPEND problems "${CMAKE_MATCH_1} has no rank among the layers (${f})")
    endif()
endforeach()
list(REMOVE_DUPLICATES problems)

foreach(folder ${folders})
    set(edges_${folder} "")
    if(NOT IS_DIRECTORY ${ROOT}/${folder})
        continue()
    endif()
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp
        ${ROOT}/${folder}/*.cc)
    foreach(f ${files})
        folder_of("${f}" own)
        if(NOT own STREQUAL folder)
            continue()  # a folder of app/ is checked on its own
        endif()
        file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${lines})
            if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
                continue()
            endif()
            set(included "${CMAKE_MATCH_1}")
            folder_of("${included}" other)
            if(other STREQUAL "" OR other STREQUAL folder)
                continue()
            endif()
            if(rank_${other} GREATER rank_${folder})
                list(APPEND problems "${f} reaches up from ${folder} to ${other}: ${included}")
            endif()
            if(other STREQUAL "resources" AND folder IN_LIST textless)
                list(APPEND problems "${f} in ${folder} takes the program's texts: ${included}")
            endif()
            list(APPEND edges_${folder} ${other})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES edges_${folder})
endforeach()

# What each folder reaches through its includes, grown until nothing new is reached; a folder
# that reaches itself is on a cycle.
foreach(folder ${folders})
    set(reach ${edges_${folder}})
    set(grown TRUE)
    while(grown)
        set(grown FALSE)
        foreach(r ${reach})
            foreach(next ${edges_${r}})
                if(NOT next IN_LIST reach)
                    list(APPEND reach ${next})
                    set(grown TRUE)
                endif()
            endforeach()
        endforeach()
    endwhile()
    if(folder IN_LIST reach)
        set(path "")
        foreach(r ${edges_${folder}})
            set(back ${edges_${r}})
            if(folder IN_LIST back)
                set(path " (${folder} and ${r} include each other)")
            endif()
        endforeach()
        list(APPEND problems "${folder} is on an include cycle${path}")
    endif()
endforeach()

if(problems)
    string(REPLACE ";" "\n" problems "${problems}")
    message(FATAL_ERROR "The layers are crossed:\n${problems}")
endif()
message(STATUS "No include reaches up a layer, none closes a cycle")

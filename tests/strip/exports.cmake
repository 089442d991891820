# What the strip's module offers the program: its entry alone (strip/stripentry.h). Anything
# else it exported could be bound in place of the program's own, or of a library's, and would
# make the module's inside something the program relies on. And the asking end of the pick
# channel is the program's: the module holds the listening end only.
# cmake -DNM=<nm> -DMODULE=<pastewren-strip.so> -P exports.cmake

# The dynamic symbols it defines, but for weak ones and the _init and _fini a toolchain may add:
# none of them is the program's code.
execute_process(COMMAND ${NM} -D --defined-only ${MODULE}
    OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} cannot read ${MODULE}")
endif()
string(REPLACE "\n" ";" dynamic "${dynamic}")
set(exported)
foreach(line IN LISTS dynamic)
    if(line MATCHES "^[0-9a-f]* ([A-Za-z]) (.+)$")
        set(kind ${CMAKE_MATCH_1})
        set(name ${CMAKE_MATCH_2})
        if(NOT kind MATCHES "^[UVvw]$" AND NOT name MATCHES "^(_init|_fini)$")
            list(APPEND exported ${name})
        endif()
    endif()
endforeach()
if(NOT exported STREQUAL "pastewren_run_strip")
    list(JOIN exported "\n  " listed)
    message(FATAL_ERROR "${MODULE} must export pastewren_run_strip alone; it exports:\n  ${listed}")
endif()

# Every symbol it holds, by its C++ name.
execute_process(COMMAND ${NM} -C --defined-only ${MODULE}
    OUTPUT_VARIABLE all RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} cannot read ${MODULE}'s symbols")
endif()
foreach(asking IN ITEMS "pastewren::ClaimPickChannel(" "pastewren::DeliverPickRequest(")
    string(FIND "${all}" "${asking}" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "${MODULE} holds ${asking}...), which is the program's alone")
    endif()
endforeach()

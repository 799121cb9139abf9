# Compiles SOURCE, which must fail, and checks that its errors name
# exactly the lines marked "// refused".
#   cmake -DCOMPILER=... -DINCLUDE_DIR=... -DSOURCE=... -P refused_to_compile.cmake

execute_process(
    COMMAND ${COMPILER} -std=c++20 -fsyntax-only -w -I${INCLUDE_DIR} ${SOURCE}
    RESULT_VARIABLE status
    ERROR_VARIABLE diagnostics
    OUTPUT_VARIABLE diagnostics)
if(status EQUAL 0)
    message(FATAL_ERROR "${SOURCE} compiled, but must not")
endif()

get_filename_component(name ${SOURCE} NAME)
file(STRINGS ${SOURCE} lines)
set(number 0)
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    # With a column: "In file included from NAME:LINE:" names no fault.
    string(REGEX MATCH "${name}:${number}:[0-9]+:" found "${diagnostics}")
    string(FIND "${line}" "// refused" marked)
    if(marked GREATER -1 AND NOT found)
        message(FATAL_ERROR "line ${number} compiled, but must not: ${line}")
    elseif(marked EQUAL -1 AND found)
        message(FATAL_ERROR "line ${number} was refused, but must compile: ${line}\n${diagnostics}")
    endif()
endforeach()

# cmake -DPLAYTEST=<executable> -P SameSeedTwice.cmake
# A seed fixes a whole run, stage by stage, and another seed gives another run.

function(play seed report)
    execute_process(COMMAND ${PLAYTEST} --player casual --difficulty 2 --seed ${seed}
        OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\"seconds\": [0-9.]+" "" output "${output}")
    set(${report} "${output}" PARENT_SCOPE)
endfunction()

play(7 first)
play(7 again)
play(8 other)
if(NOT first STREQUAL again)
    message(FATAL_ERROR "One seed gave two runs:\n${first}\n${again}")
elseif(first STREQUAL other)
    message(FATAL_ERROR "Two seeds gave the same run:\n${first}")
endif()

# Plays one script with the real program, headless, in a data folder of its own that is removed
# afterwards; its pictures land in PICTURES, emptied first. Run by ctest:
#   cmake -DPROGRAM=... -DSEED_STORE=... -DSCRIPT=... -DPICTURES=... -P RunScript.cmake
# The script's leading comment lines may say:
#   # args: ARGUMENTS        (the first line) the program's arguments, e.g. --scene S --seed 5
#   # store: KIND KEY VALUE  a preference stored before the game starts (KIND int, float, text;
#                            the value is the rest of the line)
foreach(variable PROGRAM SEED_STORE SCRIPT PICTURES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "RunScript.cmake needs -D${variable}=...")
  endif()
endforeach()
get_filename_component(script_name ${SCRIPT} NAME)

file(STRINGS ${SCRIPT} lines)
set(arguments "")
set(store "")
set(first TRUE)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^#")
    break()
  endif()
  if(first AND line MATCHES "^# args:(.*)$")
    separate_arguments(arguments UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# store: +([a-z]+) +([^ ]+) +(.*)$")
    list(APPEND store ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} "${CMAKE_MATCH_3}")
  elseif(line MATCHES "^# store:")
    message(FATAL_ERROR "${script_name}: a store line is '# store: KIND KEY VALUE': ${line}")
  endif()
  set(first FALSE)
endforeach()

execute_process(COMMAND mktemp -d OUTPUT_VARIABLE data OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE made)
if(NOT made EQUAL 0 OR data STREQUAL "")
  message(FATAL_ERROR "${script_name}: no temporary data folder could be made")
endif()
file(REMOVE_RECURSE ${PICTURES})
file(MAKE_DIRECTORY ${PICTURES})

set(status 0)
if(store)
  execute_process(COMMAND ${SEED_STORE} ${data} ${store} RESULT_VARIABLE status)
endif()
if(status EQUAL 0)
  execute_process(
    COMMAND ${PROGRAM} --headless --log-level warning --data-dir ${data} ${arguments} --script ${SCRIPT}
    WORKING_DIRECTORY ${PICTURES} RESULT_VARIABLE status)
endif()
file(REMOVE_RECURSE ${data})
message(STATUS "${script_name} ended with status ${status}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${script_name} failed")
endif()

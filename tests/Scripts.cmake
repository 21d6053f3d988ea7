# Every .script below tests/ is a test of its own, played by the real program headless in a fresh
# data folder (see RunScript.cmake for the lines a script's header may hold). A script under
# tests/render/ carries the render label, any other the scene label. The test is named after the
# script's path: script/render/shop-purchase. A header line "# fails: REGEX" makes a script that
# must fail: its test passes when the program's output matches.

# Preferences put in a data folder before a script plays there.
add_executable(orvanta_seed_store ${CMAKE_CURRENT_SOURCE_DIR}/support/SeedStore.cpp)
target_link_libraries(orvanta_seed_store PRIVATE engine)
orvanta_sees_what_it_links(orvanta_seed_store engine)

file(GLOB_RECURSE orvanta_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.script)
foreach(script ${orvanta_scripts})
  file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${script})
  string(REGEX REPLACE "\\.script$" "" stem ${relative})
  set(name script/${stem})
  set(label scene)
  if(relative MATCHES "^render/")
    set(label render)
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
      -DPROGRAM=$<TARGET_FILE:orvanta> -DSEED_STORE=$<TARGET_FILE:orvanta_seed_store>
      -DSCRIPT=${script} -DPICTURES=${CMAKE_BINARY_DIR}/script-runs/${stem}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/RunScript.cmake)
  # Each plays the whole program: among the slowest tests, so they start first (tests/CMakeLists.txt).
  set_tests_properties(${name} PROPERTIES LABELS ${label} COST 3
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  # The header is read again when a script changes, for its expected failure.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  file(STRINGS ${script} fails REGEX "^# fails: ")
  if(fails)
    string(REGEX REPLACE "^# fails: " "" fails "${fails}")
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${fails}")
  endif()
endforeach()

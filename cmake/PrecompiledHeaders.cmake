# Included from the top-level CMakeLists.txt once every library and test program is defined.

# The standard library, the logger and the test framework are parsed once per tree, not once per
# file: nearly every file includes them. A precompiled header serves only files compiled with the
# same flags, so each kind of target reuses the header of a small target of its own kind, and a
# target of another kind compiles as before. GCC refuses a header built with other flags
# (-Winvalid-pch, an error under ORVANTA_WERROR), so a mismatch fails the build, not its speed.
if(NOT ORVANTA_PCH)
  return()
endif()

set(orvanta_pch_headers
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <utility> <vector> <spdlog/spdlog.h>)

# A target whose only work is the header, with the usage requirements of the targets that reuse it.
function(orvanta_pch_donor name pic)
  cmake_parse_arguments(PARSE_ARGV 2 donor "" "" "LINKS;HEADERS")
  set(source ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
  file(WRITE ${source} "")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ${pic})
  target_link_libraries(${name} PRIVATE ${donor_LINKS})
  target_precompile_headers(${name} PRIVATE ${orvanta_pch_headers} ${donor_HEADERS})
endfunction()

# The game's libraries that stand on the engine share its flags (position-independent code for
# orvanta_game, SDL's definitions).
orvanta_pch_donor(orvanta_pch_game ON LINKS PkgConfig::SDL2 spdlog::spdlog Threads::Threads)
foreach(library ${game_static_libraries})
  set(below)
  set(external)
  orvanta_collect_links(${library} below external)
  if(library STREQUAL "engine" OR "engine" IN_LIST below)
    target_precompile_headers(${library} REUSE_FROM orvanta_pch_game)
  endif()
endforeach()

# The test programs that link the game or the engine.
orvanta_pch_donor(orvanta_pch_tests OFF
  LINKS PkgConfig::SDL2 spdlog::spdlog Threads::Threads GTest::gtest GTest::gmock
  HEADERS <gmock/gmock.h> <gtest/gtest.h>)
get_property(suites GLOBAL PROPERTY ORVANTA_TEST_SUITES)
foreach(suite ${suites})
  set(below)
  set(external)
  orvanta_collect_links(${suite} below external)
  if("engine" IN_LIST below OR "orvanta_game" IN_LIST external)
    target_precompile_headers(${suite} REUSE_FROM orvanta_pch_tests)
  endif()
endforeach()

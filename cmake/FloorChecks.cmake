# Included from the top-level CMakeLists.txt once every library is defined.

# A test of the build: a file of a lower floor that includes a higher floor's header does not
# compile, and one that includes its own and lower floors' does. Each case compiles one line with
# the library's own include path.
set(floor_checks
  "engine|app/screens/UIManager.h|fails"
  "platform|app/screens/UIManager.h|fails"
  "app|lobby/WelcomeUICtrl.h|fails"
  "app|monetisation/AdsSuperManager.h|fails"
  "monetisation|bingo/ui/TopBarCtrl.h|fails"
  "bingo|lobby/WelcomeUICtrl.h|fails"
  "bingo|poker/table/GamePanel.h|fails"
  "poker_table|poker/legacy/views/PukerListCtrl.h|fails"
  "poker_legacy_screens|poker/table/PokerListCtrl.h|fails"
  "poker_intcard|poker/table/round/GameManager.h|fails"
  "poker_table|bingo/ui/TopBarCtrl.h|fails"
  "bingo|tutorials/ConnectGuideSeams.h|fails"
  "lobby|tutorials/ConnectGuideSeams.h|fails"
  "poker_table|tutorials/ConnectGuideSeams.h|fails"
  "lobby|game/GameSetup.h|fails"
  "tutorials|game/GameSetup.h|fails"
  "app|platform/PhotoImport.h|compiles"
  "lobby|bingo/ui/TopBarCtrl.h|compiles"
  "poker_table|poker/intcard/VideoPukerRewardManarger.h|compiles")
set(index 0)
foreach(check ${floor_checks})
  string(REPLACE "|" ";" fields "${check}")
  list(GET fields 0 library)
  list(GET fields 1 header)
  list(GET fields 2 outcome)
  math(EXPR index "${index} + 1")
  set(target orvanta_floor_check_${index})
  set(source ${PROJECT_BINARY_DIR}/floor-checks/${target}.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${target} PRIVATE ${library})
  get_target_property(folders ${library} ORVANTA_FOLDERS)
  orvanta_include_folders(${target} ${folders})
  string(MAKE_C_IDENTIFIER "${header}" header_name)
  set(test Floors.${library}_${outcome}_with_${header_name})
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${target})
  # Runs of the build tool on one tree take turns.
  set_tests_properties(${test} PROPERTIES LABELS unit RESOURCE_LOCK orvanta_build_tree)
  if(outcome STREQUAL "fails")
    set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "${header}: No such file|'${header}' file not found")
  endif()
endforeach()

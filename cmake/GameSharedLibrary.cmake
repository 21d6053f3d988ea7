# orvanta_game: the game's code as one shared library, made of the objects of every static
# library the program links. The test programs and the fuzz harnesses link it instead of the
# static libraries, so the tree holds one linked copy of the game, not one per program.
# Included after the program is defined; the libraries are found through its link line, so a
# new or renamed library needs no edit here.

# Walks the link lines below target: the project's static libraries go to ${libraries_var},
# everything else (imported and system libraries) to ${external_var}.
function(orvanta_collect_links target libraries_var external_var)
  set(libraries ${${libraries_var}})
  set(external ${${external_var}})
  get_target_property(links ${target} LINK_LIBRARIES)
  if(NOT links)
    set(links)
  endif()
  get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
  if(interface_links)
    list(APPEND links ${interface_links})
  endif()
  foreach(link ${links})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    # ::@ entries mark links made from another folder; the targets they wrap are global.
    if(link MATCHES "^::@" OR link IN_LIST libraries OR link IN_LIST external)
      continue()
    endif()
    set(project_library FALSE)
    if(TARGET ${link})
      get_target_property(imported ${link} IMPORTED)
      get_target_property(type ${link} TYPE)
      if(NOT imported AND type MATCHES "^(STATIC|INTERFACE)_LIBRARY$")
        set(project_library TRUE)
      endif()
    endif()
    if(project_library)
      if(type STREQUAL "STATIC_LIBRARY")
        list(APPEND libraries ${link})
      endif()
      orvanta_collect_links(${link} libraries external)
    else()
      list(APPEND external ${link})
    endif()
  endforeach()
  set(${libraries_var} ${libraries} PARENT_SCOPE)
  set(${external_var} ${external} PARENT_SCOPE)
endfunction()

set(game_static_libraries)
set(game_external_libraries)
orvanta_collect_links(orvanta game_static_libraries game_external_libraries)

add_library(orvanta_game SHARED)
foreach(library ${game_static_libraries})
  set_property(TARGET ${library} PROPERTY POSITION_INDEPENDENT_CODE ON)
  target_sources(orvanta_game PRIVATE $<TARGET_OBJECTS:${library}>)
  # What a user of the static library would see, without linking its objects a second time.
  target_include_directories(orvanta_game INTERFACE $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(orvanta_game INTERFACE $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_DEFINITIONS>)
  target_compile_options(orvanta_game INTERFACE $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_OPTIONS>)
endforeach()
target_link_libraries(orvanta_game PUBLIC ${game_external_libraries})
# It sees, and lets its users see, what the program sees.
orvanta_visible_folders(game_folders ${game_static_libraries})
set_property(TARGET orvanta_game PROPERTY ORVANTA_FOLDERS ${game_folders})

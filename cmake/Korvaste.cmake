# Shared build helpers.

function(korvaste_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

set_property(GLOBAL PROPERTY KORVASTE_FOLDER_TARGETS "")

# korvaste_folder(<target> <folder> [EXCLUDE files...]): every .cpp below the folder (not in
# its sub-folders that have their own target) becomes part of an object library.
function(korvaste_folder target folder)
  cmake_parse_arguments(KF "" "" "EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(ex IN LISTS KF_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/${ex})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${target} OBJECT ${sources})
  korvaste_warnings(${target})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC PkgConfig::ALLEGRO)
  set_property(GLOBAL APPEND PROPERTY KORVASTE_FOLDER_TARGETS ${target})
endfunction()

function(korvaste_core_library)
  get_property(targets GLOBAL PROPERTY KORVASTE_FOLDER_TARGETS)
  set(objects "")
  foreach(t IN LISTS targets)
    list(APPEND objects $<TARGET_OBJECTS:${t}>)
  endforeach()
  add_library(korvaste_core STATIC ${objects})
  target_include_directories(korvaste_core PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(korvaste_core PUBLIC PkgConfig::ALLEGRO m pthread)
endfunction()

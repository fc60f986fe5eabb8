# The targets of the project. Each layer of the platform and each area of the
# library is a shared library built from its own source folders; what it may
# include is what it links. A target's headers are reached through an
# include view of its own (build/include/<target>/...), which holds links to
# its folders alone, so a unit that includes a layer it does not link fails
# to compile instead of passing review by accident.

# zelva_precompiled_headers(<name> [PRIVATE <options>] LINK <targets> HEADERS <headers>)
# A target that only precompiles the headers given, for other targets to
# share with target_precompile_headers(REUSE_FROM): a unit reads the shared
# header when it is compiled with the same options and defines at least what
# the owner defined (what it links), which holds for the units of every
# target that links as much; the compiler says so (-Winvalid-pch) of one
# that does not, and parses the headers itself.
# Written once: a newer file at each configuration would compile the shared
# headers' owners again at every scripts/build.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
function(zelva_precompiled_headers name)
  cmake_parse_arguments(P "" "" "PRIVATE;LINK;HEADERS" ${ARGN})
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${P_LINK})
  target_compile_options(${name} PRIVATE ${P_PRIVATE})
  target_precompile_headers(${name} PRIVATE ${P_HEADERS})
endfunction()

# Qt's headers are most of a screen unit's compile time: the targets that
# reach the widgets share them precompiled, and the others Qt Core's.
zelva_precompiled_headers(zelva_pch_Widgets LINK Qt6::Widgets HEADERS <QtCore> <QtGui> <QtWidgets>)
zelva_precompiled_headers(zelva_pch_Core LINK Qt6::Core HEADERS <QtCore>)

# zelva_target(<name> FOLDERS <src folders> [EXCLUDE <src folders>]
#              [PUBLIC <targets>] [PRIVATE <targets>] [EXECUTABLE|STATIC])
# Folders are relative to src/. The target's sources are every .cpp and .h
# below them, less the excluded folders and files (which belong to other
# targets).
function(zelva_target name)
  cmake_parse_arguments(Z "EXECUTABLE;STATIC" "" "FOLDERS;EXCLUDE;PUBLIC;PRIVATE;SOURCES" ${ARGN})
  set(sources ${Z_SOURCES})
  foreach(folder ${Z_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  foreach(folder ${Z_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${folder}(/|$)")
  endforeach()
  if(Z_EXECUTABLE)
    add_executable(${name} ${sources})
  elseif(Z_STATIC)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} SHARED ${sources})
    # Under the sanitizers their runtime is the program's, so a library
    # leaves those symbols to it.
    if(NOT ZELVA_FUZZ)
      target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
  endif()

  set(view ${CMAKE_BINARY_DIR}/include/${name})
  foreach(folder ${Z_FOLDERS})
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${Z_PUBLIC} PRIVATE ${Z_PRIVATE})
  zelva_unity(${name})
  zelva_linked(${name} reached)
  if(Qt6::Widgets IN_LIST reached)
    target_precompile_headers(${name} REUSE_FROM zelva_pch_Widgets)
  elseif(Qt6::Core IN_LIST reached)
    target_precompile_headers(${name} REUSE_FROM zelva_pch_Core)
  endif()
  target_compile_options(${name} PRIVATE -Winvalid-pch -Wno-error=invalid-pch)

  # Which target builds a source folder, for the tests that mirror it.
  foreach(folder ${Z_FOLDERS})
    set_property(GLOBAL APPEND PROPERTY ZELVA_FOLDER_OWNERS "${folder}=${name}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZELVA_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY ZELVA_SOURCES ${sources})
endfunction()

# Fails the build of every target when a unit of src/ includes a header by a
# relative path (cmake/CheckIncludes.cmake): the include views keep an area
# from a higher area's headers only for includes by their place under src/.
# The check runs again when a source changes.
function(zelva_check_includes)
  get_property(targets GLOBAL PROPERTY ZELVA_TARGETS)
  get_property(sources GLOBAL PROPERTY ZELVA_SOURCES)
  list(REMOVE_DUPLICATES sources)
  string(REPLACE ";" "\n" listed "${sources}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zelva_sources.txt CONTENT "${listed}\n")
  set(stamp ${CMAKE_BINARY_DIR}/zelva_check_includes.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DLIST=${CMAKE_BINARY_DIR}/zelva_sources.txt -DSTAMP=${stamp}
                             -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
                     DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
                     COMMENT "Includes by their place under src/" VERBATIM)
  add_custom_target(zelva_check_includes DEPENDS ${stamp})
  foreach(target ${targets})
    add_dependencies(${target} zelva_check_includes)
  endforeach()
endfunction()

# zelva_linked(<name> <out>): the targets a target reaches through its links
# (its own, then the public ones of what it links), Qt's own left unopened.
function(zelva_linked name out)
  get_target_property(targets ${name} LINK_LIBRARIES)
  set(seen "")
  while(targets)
    list(POP_FRONT targets t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(TARGET ${t} AND NOT t MATCHES "^Qt6::")
      get_target_property(more ${t} INTERFACE_LINK_LIBRARIES)
      if(more)
        list(APPEND targets ${more})
      endif()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Whether a target reaches another through its links.
function(zelva_reaches name wanted out)
  zelva_linked(${name} reached)
  if(wanted IN_LIST reached)
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

# Fails the configuration when a target of an area links a target of an
# area above it, directly or through what it links. The areas are named by
# their folders under src/, from the bottom up; targets of other folders (the
# platform, the host) belong to no area. Direct links are looked at first, so
# the message names the link to take out.
function(zelva_check_area_order)
  set(order ${ARGN})
  string(REPLACE ";" " < " shown "${order}")
  get_property(owners GLOBAL PROPERTY ZELVA_FOLDER_OWNERS)
  set(targets "")
  foreach(entry ${owners})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 folder)
    list(GET pair 1 target)
    string(REGEX MATCH "^[^/]+" area ${folder})
    list(FIND order ${area} rank)
    if(rank GREATER -1 AND NOT DEFINED rank_${target})
      set(rank_${target} ${rank})
      set(area_${target} ${area})
      list(APPEND targets ${target})
    endif()
  endforeach()
  foreach(pass direct reached)
    foreach(lower ${targets})
      get_target_property(links ${lower} LINK_LIBRARIES)
      foreach(higher ${targets})
        if(NOT rank_${higher} GREATER rank_${lower})
          continue()
        endif()
        if(pass STREQUAL "direct")
          set(found OFF)
          if(higher IN_LIST links)
            set(found ON)
          endif()
        else()
          zelva_reaches(${lower} ${higher} found)
        endif()
        if(found)
          message(FATAL_ERROR "The area ${area_${lower}} (${lower}) links ${higher} of the area "
                              "${area_${higher}}, which stands above it (${shown}): open that area's "
                              "screens by name (the screen registry) or through a door declared in "
                              "${area_${lower}} (frame/Door.h).")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# The target that builds src/<folder>: the owner of its longest listed prefix.
function(zelva_owner_of folder out)
  get_property(owners GLOBAL PROPERTY ZELVA_FOLDER_OWNERS)
  set(best "")
  set(bestLength -1)
  foreach(entry ${owners})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 prefix)
    list(GET pair 1 target)
    string(LENGTH "${prefix}" length)
    if((folder STREQUAL prefix OR folder MATCHES "^${prefix}/") AND length GREATER bestLength)
      set(best ${target})
      set(bestLength ${length})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

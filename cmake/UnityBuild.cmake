# Unity build for the test command's sanitizer build: a target's sources compile a group at a time,
# each group one translation unit. Under the sanitizers at -O0 most of a file's compile time goes
# to generating the same library templates and inline functions that every other file generates
# too (the standard library, GoogleTest); a group generates them once, in about half the time of
# its files one by one. Off by default, so that a normal build still compiles each file on its
# own.
#
# Files share a group only when they declare no name in common (cmake/unity_groups.py, run at
# each configure), so two files' local helpers of the same name never meet. A name the standard
# library also offers (found through the arguments' namespace wherever its header came first) is
# not seen there: such a file is compiled alone, in the list below.
option(ZV_UNITY_BUILD "Compile the engine, the game, the content tools, the tests and the benchmarks in groups" OFF)
# Up to 64 files a unit: the groups are mostly bounded by the names the files share, and each larger
# group generates the common templates fewer times (a tenth less CPU time than 16 a unit, but on
# many cores more wall time, since the largest unit takes longer: tools/test.sh takes 16 there).
set(ZV_UNITY_GROUP_SIZE 64 CACHE STRING "Source files per unit of the unity build")

set(ZV_UNITY_ALONE
  # quoted(), which std::quoted outbids wherever <iomanip> came first
  engine/platform/XmlFieldReader.cpp)

# zv_unity(<target>...): the targets' sources compile in groups when ZV_UNITY_BUILD is on.
function(zv_unity)
  if(NOT ZV_UNITY_BUILD)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  list(TRANSFORM ZV_UNITY_ALONE PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE alone)
  foreach(target ${ARGN})
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(files)
    foreach(source ${sources})
      if(source MATCHES "\\.cpp$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE file)
        if(NOT file IN_LIST alone)
          list(APPEND files ${file})
        endif()
      endif()
    endforeach()
    list(SORT files)
    execute_process(
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/unity_groups.py
              ${ZV_UNITY_GROUP_SIZE} ${files}
      OUTPUT_VARIABLE groups COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" groups "${groups}")
    foreach(line ${groups})
      if(line MATCHES "^([0-9]+) (.*)$")
        set_source_files_properties(${CMAKE_MATCH_2} PROPERTIES
          UNITY_GROUP "${target}_${CMAKE_MATCH_1}")
      endif()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endforeach()
endfunction()

# Precompiled standard headers (and GoogleTest for the tests): most of a translation unit's
# compile time here is spent reading the same library headers again. Off by default, so that a
# normal build still proves every file includes what it uses; the test command turns it on for
# its sanitizer build, where it saves a large part of the compile time.
option(ZV_PRECOMPILED_HEADERS "Precompile the standard library and GoogleTest headers" OFF)

set(ZV_PCH_STANDARD
  <algorithm> <array> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
  <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view>
  <unordered_map> <unordered_set> <utility> <variant> <vector>)

# zv_precompile(<target>... [TESTS]): the standard headers (and gtest.h with TESTS) precompiled
# for each target.
function(zv_precompile)
  if(NOT ZV_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(PCH "TESTS" "" "" ${ARGN})
  foreach(target ${PCH_UNPARSED_ARGUMENTS})
    if(PCH_TESTS)
      target_precompile_headers(${target} PRIVATE ${ZV_PCH_STANDARD} <filesystem> <fstream>
        <regex> <gtest/gtest.h>)
    else()
      target_precompile_headers(${target} PRIVATE ${ZV_PCH_STANDARD})
    endif()
  endforeach()
endfunction()

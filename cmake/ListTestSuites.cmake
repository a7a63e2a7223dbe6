# Run by zv_add_test_suites after each link (cmake -P): reads PROGRAM's GoogleTest list and writes
# OUTPUT, the CTest file with one test per suite. ENVIRONMENT: var=value entries joined by '|'.
# COSTS: lines "<suite> <runs> <seconds>", the times of an earlier run (the format of ctest's
# Testing/Temporary/CTestCostData.txt). Each suite's COST is its time there, or its number of tests
# for a suite not listed, so that CTest starts the longest suites first even on a fresh build and
# none is left running alone at the end. Its TIMEOUT gives each of its tests 300 s, as when each
# test had a process of its own.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()
string(REPLACE "|" ";" environment "${ENVIRONMENT}")
if(COSTS AND EXISTS "${COSTS}")
  file(STRINGS "${COSTS}" cost_lines)
  foreach(line IN LISTS cost_lines)
    if(line MATCHES "^([^ ]+) [0-9]+ ([0-9.]+)$")
      set("cost_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()

# Lines: "Suite." then "  Test" per test; parameterised ones carry "  # GetParam() = ..." after
# their name, and gtest_main's greeting comes first.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(current "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" name)
  if(name STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^[A-Za-z0-9_/]+\\.[ ]*$")
    set(current "")
    if(NOT name MATCHES "^(.*/)?DISABLED_")
      string(REGEX REPLACE "\\.$" "" current "${name}")
      list(APPEND suites "${current}")
      set(count_${current} 0)
    endif()
  elseif(line MATCHES "^  " AND NOT current STREQUAL "" AND NOT name MATCHES "^DISABLED_")
    math(EXPR count_${current} "${count_${current}} + 1")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${PROGRAM} lists no test suite:\n${listing}")
endif()

set(content "# Written by ListTestSuites.cmake from ${PROGRAM} --gtest_list_tests\n")
foreach(suite IN LISTS suites)
  set(count ${count_${suite}})
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR timeout "300 * ${count}")
  set(cost ${count})
  if(DEFINED "cost_${suite}")
    set(cost ${cost_${suite}})
  endif()
  string(APPEND content
    "add_test([==[${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${suite}]==] PROPERTIES COST ${cost} TIMEOUT ${timeout}"
    " ENVIRONMENT [==[${environment}]==])\n")
endforeach()
# Written aside and renamed over the old list: a build stopped halfway never leaves CTest a list
# cut short, which the next build (with nothing to link again) would not write anew.
file(WRITE "${OUTPUT}.part" "${content}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")

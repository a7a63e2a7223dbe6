# zv_add_test_suites(<target> [ENVIRONMENT <var=value>...]): one CTest test per GoogleTest suite
# of <target>, run as `<target> --gtest_filter=<Suite>.*`. A test process of the sanitizer build
# costs about a third of a CPU-second before its first test runs (loading, registering its
# globals, the leak check at exit); one process per suite instead of one per test saves most of
# that, and the suites' tests run together as they do in a plain `./zv_tests`. A failure names the
# suite, and its output names the test. The list is read from the built program after each link,
# as gtest_discover_tests does for single tests.
set(ZV_LIST_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ListTestSuites.cmake)
# The suites' seconds in an earlier test command's run (a copy of its
# build/asan/Testing/Temporary/CTestCostData.txt): CTest starts the longest first. A suite added
# since counts its tests instead; refresh the copy when the times have moved far.
set(ZV_TEST_SUITE_COSTS ${CMAKE_CURRENT_LIST_DIR}/TestSuiteCosts.txt)

function(zv_add_test_suites target)
  cmake_parse_arguments(SUITES "" "" "ENVIRONMENT" ${ARGN})
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  # The environment crosses the command line joined by '|' (a ';' would split the argument).
  list(JOIN SUITES_ENVIRONMENT "|" environment)
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS ${ctest_file}
    COMMAND ${CMAKE_COMMAND} -D "PROGRAM=$<TARGET_FILE:${target}>" -D "OUTPUT=${ctest_file}"
            -D "ENVIRONMENT=${environment}" -D "COSTS=${ZV_TEST_SUITE_COSTS}"
            -P ${ZV_LIST_TEST_SUITES_SCRIPT}
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${ctest_file})
endfunction()

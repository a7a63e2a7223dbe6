# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE). The .deb's Depends line
# comes from dpkg-shlibdeps run on the binaries the package installs (the game and its media
# modules, listed by cmake/Install.cmake), the same line CPack's CPACK_DEBIAN_PACKAGE_SHLIBDEPS
# would find, without its search for them (`file` started for every installed file). Where they
# are not built yet, CPack's own search runs after it has built them.
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR NOT CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
  return()
endif()
include(${CPACK_ZV_BINARIES_FILE} OPTIONAL)
foreach(binary IN LISTS ZV_PACKAGED_BINARIES)
  if(NOT EXISTS ${binary})
    return()
  endif()
endforeach()
if(NOT ZV_PACKAGED_BINARIES)
  return()
endif()
find_program(ZV_SHLIBDEPS dpkg-shlibdeps)
if(NOT ZV_SHLIBDEPS)
  return()
endif()
# dpkg-shlibdeps wants a source package's control file where it runs; an empty one does.
get_filename_component(scratch ${CPACK_ZV_BINARIES_FILE} DIRECTORY)
set(scratch ${scratch}/_CPack_Packages/shlibdeps)
file(MAKE_DIRECTORY ${scratch}/debian)
file(WRITE ${scratch}/debian/control "")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${ZV_SHLIBDEPS} --ignore-missing-info -O
                        ${ZV_PACKAGED_BINARIES}
  WORKING_DIRECTORY ${scratch}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE found
  ERROR_VARIABLE warnings
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps found no Depends line for ${ZV_PACKAGED_BINARIES}:\n${warnings}")
endif()
if(CPACK_DEBIAN_PACKAGE_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)

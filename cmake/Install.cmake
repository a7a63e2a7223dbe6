# Installing the game: the executable in bin/, its media modules in lib/zorvik2/, the built content
# in share/zorvik2/ (the game looks for both relative to its own location when they do not sit
# beside it), the desktop entry,
# the icon in every hicolor size and the AppStream metainfo. CPack turns the same install into a
# .deb and a .tar.gz.
include(GNUInstallDirs)

install(TARGETS zorvik2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The media modules, loaded by the game from ../lib/zorvik2/ beside its bin/ folder.
if(TARGET zv_media)
  install(TARGETS zv_media zv_media_devices LIBRARY DESTINATION lib/zorvik2)
endif()
install(DIRECTORY ${ZV_CONTENT_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvik2)

set(ZV_PACKAGING ${CMAKE_SOURCE_DIR}/packaging/linux)
install(FILES ${ZV_PACKAGING}/zorvik2.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZV_PACKAGING}/io.zorvik.Zorvik2.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZV_PACKAGING}/zorvik2.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The icon's PNG sizes are rasterised from the same SVG at build time.
set(ZV_ICON_SIZES 32 48 64 128 256 512)
set(icon_outputs)
foreach(size ${ZV_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/zorvik2.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${ZV_RSVG} -w ${size} -h ${size} -o ${png} ${ZV_PACKAGING}/zorvik2.svg
    DEPENDS ${ZV_PACKAGING}/zorvik2.svg VERBATIM)
  list(APPEND icon_outputs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(zv_icons ALL DEPENDS ${icon_outputs})

set(CPACK_PACKAGE_NAME zorvik2)
set(CPACK_PACKAGE_VENDOR "Zorvik")
set(CPACK_PACKAGE_CONTACT "Zorvik <games@zorvik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mystery puzzle game: unlock a phone found in Valencia")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime packages of the libraries the game links, found by dpkg-shlibdeps from the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ...from the binaries the package installs, named here (cmake/CPackProject.cmake runs it on
# them): CPack's own search starts `file` twice over for each of the content's hundreds of files.
set(zv_packaged_binaries "$<TARGET_FILE:zorvik2>")
if(TARGET zv_media)
  string(APPEND zv_packaged_binaries ";$<TARGET_FILE:zv_media>;$<TARGET_FILE:zv_media_devices>")
endif()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/CPackBinaries.cmake
  CONTENT "set(ZV_PACKAGED_BINARIES \"${zv_packaged_binaries}\")\n")
set(CPACK_ZV_BINARIES_FILE ${CMAKE_BINARY_DIR}/CPackBinaries.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/CPackProject.cmake)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zorvik.example/")
include(CPack)

# The phone build path. SDL's Android activity loads the game as a shared library named "main"
# and calls its SDL_main; iOS links the same code into the app. ZV_ANDROID_LIBRARY builds that
# library on this machine too, linked with --no-undefined so that a symbol missing from the link
# fails here rather than on a phone, and a small host program loads it with dlopen and plays a
# script through it, as the activity would.
option(ZV_ANDROID_LIBRARY "Build the game as libmain.so, the library SDL's Android activity loads" OFF)

if(ZV_ANDROID_LIBRARY)
  add_library(main SHARED app/main.cpp app/CommandLine.cpp app/GameCommands.cpp app/GameScenes.cpp)
  target_link_libraries(main PRIVATE zv_game SDL2::SDL2)
  target_compile_definitions(main PRIVATE ZV_VERSION="${PROJECT_VERSION}" ZV_MAIN_LIBRARY=1)
  target_link_options(main PRIVATE -Wl,--no-undefined)
  # The library finds its content beside itself, like the executable.
  set_target_properties(main PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  add_dependencies(main zv_content)
  # The media module sits beside it, as it does in the APK's library folder.
  if(TARGET zv_media)
    add_dependencies(main zv_media zv_media_devices)
  endif()

  add_executable(zv_libmain_host tests/libmain_host/LibMainHost.cpp)
  target_link_libraries(zv_libmain_host PRIVATE ${CMAKE_DL_LIBS})
  add_dependencies(zv_libmain_host main)
endif()

if(ZV_ANDROID_LIBRARY AND ZV_BUILD_TESTS)
  # The activity's path: load the library, call SDL_main, reach the phone's home screen.
  add_test(NAME LibMain.PlaysAScriptThroughDlopen
    COMMAND zv_libmain_host $<TARGET_FILE:main> --offscreen --lang es
            --data-dir ${CMAKE_BINARY_DIR}/libmain-test-data
            --script ${CMAKE_SOURCE_DIR}/tests/libmain_host/script.txt)
  set_tests_properties(LibMain.PlaysAScriptThroughDlopen PROPERTIES
    PASS_REGULAR_EXPRESSION "^true\n"
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()

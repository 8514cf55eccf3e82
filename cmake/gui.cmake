# The wxWidgets program, the library of its windows that the GUI tests link,
# and the GUI tests, which run under a virtual X server.
find_package(wxWidgets REQUIRED COMPONENTS core base adv)
include(${wxWidgets_USE_FILE})
# The few platform calls that the framework does not wrap (app/Scrollbars.cpp,
# dialogs/common/FileDialogs.cpp, and the GUI tests' tests/gui/Chooser.cpp).
find_package(PkgConfig REQUIRED)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)

file(GLOB GUI_SOURCES CONFIGURE_DEPENDS
  app/*.cpp dialogs/common/*.cpp dialogs/create/*.cpp dialogs/edit/*.cpp dialogs/evaluate/*.cpp)
# The program's entry point and application factory stay out of the library,
# so that the test program can bring its own application object.
list(FILTER GUI_SOURCES EXCLUDE REGEX "/app/Main\\.cpp$")

if(GUI_SOURCES)
  add_library(velmora_gui STATIC ${GUI_SOURCES})
  target_include_directories(velmora_gui PUBLIC app dialogs/common dialogs/create dialogs/edit dialogs/evaluate)
  target_link_libraries(velmora_gui PUBLIC velmora ${wxWidgets_LIBRARIES} PRIVATE PkgConfig::GTK3)

  add_executable(velmora-gui app/Main.cpp)
  target_link_libraries(velmora-gui PRIVATE velmora_gui)

  file(GLOB GUI_TESTS CONFIGURE_DEPENDS tests/gui/*.cpp)
  if(GUI_TESTS)
    add_executable(gui_tests ${GUI_TESTS})
    target_include_directories(gui_tests PRIVATE tests/support)
    target_link_libraries(gui_tests PRIVATE velmora_gui GTest::gtest PkgConfig::GTK3)
    target_compile_definitions(gui_tests PRIVATE TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
    add_test(NAME gui_tests
      COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" timeout 900 $<TARGET_FILE:gui_tests>)
    set_tests_properties(gui_tests PROPERTIES
      TIMEOUT 1000
      ENVIRONMENT "GSETTINGS_BACKEND=memory;ASAN_OPTIONS=detect_leaks=0")
    # Once more under a locale whose decimal separator is a comma: the program
    # must keep the point in every grid and field (tests/gui/UserLocaleTest.cpp).
    add_test(NAME gui_tests_comma_locale
      COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" timeout 900 $<TARGET_FILE:gui_tests>)
    set_tests_properties(gui_tests_comma_locale PROPERTIES
      TIMEOUT 1000
      ENVIRONMENT "GSETTINGS_BACKEND=memory;ASAN_OPTIONS=detect_leaks=0;LANG=de_DE.UTF-8;LC_ALL=de_DE.UTF-8;VELMORA_COMMA_LOCALE=1")
  endif()

  file(GLOB E2E_TESTS CONFIGURE_DEPENDS tests/e2e/*.sh)
  foreach(script ${E2E_TESTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME e2e_${name}
      COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" bash ${script} $<TARGET_FILE:velmora-gui>)
    set_tests_properties(e2e_${name} PROPERTIES
      TIMEOUT 300
      ENVIRONMENT "GSETTINGS_BACKEND=memory;ASAN_OPTIONS=detect_leaks=0")
  endforeach()
endif()

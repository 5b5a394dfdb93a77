# Installs the built project into a fresh prefix (cmake --install builds
# nothing) and checks that each installed file lands in its standard place.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch prefix> -P installlayout.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/quilmo-cli
    bin/quilmo-updater
    lib/udev/rules.d/70-quilmo-units.rules
    share/applications/quilmo-updater.desktop
    share/icons/hicolor/scalable/apps/quilmo-updater.svg)
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed: ${installed}\nexpected: ${expected}")
endif()
file(STRINGS "${PREFIX}/share/applications/quilmo-updater.desktop" entry)
foreach(line "Exec=quilmo-updater" "Icon=quilmo-updater")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
# The installed command line runs without a display, and no Qt library of
# the window (QtGui, QtWidgets) comes with it.
execute_process(COMMAND "${PREFIX}/bin/quilmo-cli" --version
                RESULT_VARIABLE result OUTPUT_VARIABLE version)
if(NOT result EQUAL 0 OR NOT version MATCHES "^quilmo-cli [0-9]+\n$")
  message(FATAL_ERROR "quilmo-cli --version: ${result} ${version}")
endif()
execute_process(COMMAND objdump -p "${PREFIX}/bin/quilmo-cli" OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR headers MATCHES "NEEDED +libQt5(Gui|Widgets)")
  message(FATAL_ERROR "quilmo-cli needs a window library: ${headers}")
endif()
file(REMOVE_RECURSE "${PREFIX}")

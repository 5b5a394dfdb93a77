# Installs the built project into a fresh prefix (cmake --install builds
# nothing) and checks that each installed file lands in its standard place.
#   cmake -DSOURCE_DIR=<source> -DBUILD_DIR=<build> -DPREFIX=<scratch prefix>
#         -DAPPSTREAM_ID=<the AppStream ID> -P installlayout.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

# Where Debian's tools look: man, the shells (bash-completion, zsh, fish), the
# software centres (AppStream), lintian and the package's documents.
set(expected
    bin/quilmo-cli
    bin/quilmo-updater
    lib/udev/rules.d/70-quilmo-units.rules
    share/applications/quilmo-updater.desktop
    share/bash-completion/completions/quilmo-cli
    share/doc/quilmo-updater/changelog.Debian.gz
    share/doc/quilmo-updater/copyright
    share/fish/vendor_completions.d/quilmo-cli.fish
    share/icons/hicolor/scalable/apps/quilmo-updater.svg
    share/lintian/overrides/quilmo-updater
    share/man/man1/quilmo-cli.1.gz
    share/man/man1/quilmo-updater.1.gz
    share/metainfo/${APPSTREAM_ID}.metainfo.xml
    share/zsh/vendor-completions/_quilmo-cli)
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed: ${installed}\nexpected: ${expected}")
endif()
file(STRINGS "${PREFIX}/share/applications/quilmo-updater.desktop" entry ENCODING UTF-8)
foreach(line "Exec=quilmo-updater" "Icon=quilmo-updater")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
# The desktop entry is valid and its name, generic name and comment speak
# every language the program speaks (translations/quilmo_<language>.ts).
execute_process(COMMAND desktop-file-validate "${PREFIX}/share/applications/quilmo-updater.desktop"
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR report MATCHES "error:|warning:")
  message(FATAL_ERROR "desktop-file-validate: ${result}\n${report}")
endif()
file(GLOB catalogues "${SOURCE_DIR}/translations/quilmo_*.ts")
if(NOT catalogues)
  message(FATAL_ERROR "no translations/quilmo_*.ts under ${SOURCE_DIR}")
endif()
foreach(catalogue IN LISTS catalogues)
  string(REGEX REPLACE ".*/quilmo_(.*)\\.ts$" "\\1" language "${catalogue}")
  foreach(key Name GenericName Comment)
    if(NOT entry MATCHES "(^|;)${key}\\[${language}\\]=[^;]")
      message(FATAL_ERROR "the desktop entry has no ${key}[${language}] (packaging/quilmo-updater.desktop)")
    endif()
  endforeach()
endforeach()
# The change log and the manual pages are compressed as Debian's policy asks
# (gzip -9n: no name, no time stamp).
foreach(file share/doc/quilmo-updater/changelog.Debian.gz share/man/man1/quilmo-cli.1.gz)
  execute_process(COMMAND gzip -t "${PREFIX}/${file}" RESULT_VARIABLE result)
  file(READ "${PREFIX}/${file}" header LIMIT 8 HEX)
  # Flags (byte 3) without FNAME, modification time (bytes 4-7) zero.
  if(NOT result EQUAL 0 OR NOT header MATCHES "^1f8b080000000000$")
    message(FATAL_ERROR "${file} is not gzip -9n output: ${header}")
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

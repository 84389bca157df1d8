# SPDX-License-Identifier: GPL-3.0-or-later
# Installing like a Linux program, and the Debian package.
#   cmake --install BUILD [--prefix DIR]   programs (their rules are in tools/),
#                                          desktop entry, AppStream metainfo, icons,
#                                          man pages, user docs, copyright, changelog
#   cpack --config BUILD/CPackConfig.cmake  tpq482e_<version>_<arch>.deb
include(GNUInstallDirs)

set(TPQ_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

# Desktop entry and icons: hicolor PNGs rendered at build time from the
# program's own SVG icon, and the SVG itself as the scalable one.
if(TARGET tpq482e)
  install(FILES ${TPQ_PACKAGING_DIR}/org.example.tpq482e.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${TPQ_PACKAGING_DIR}/org.example.tpq482e.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_SOURCE_DIR}/res/app.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME tpq482e.svg)
  find_program(TPQ_RSVG_CONVERT rsvg-convert)
  if(TPQ_RSVG_CONVERT)
    set(TPQ_ICONS)
    foreach(size 16 22 24 32 48 64 128 256)
      set(icon ${CMAKE_BINARY_DIR}/icons/${size}/tpq482e.png)
      add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
        COMMAND ${TPQ_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${CMAKE_SOURCE_DIR}/res/app.svg
        DEPENDS ${CMAKE_SOURCE_DIR}/res/app.svg
        COMMENT "Icon ${size}x${size}")
      list(APPEND TPQ_ICONS ${icon})
      install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(tpq482e-icons ALL DEPENDS ${TPQ_ICONS})
  else()
    message(WARNING "rsvg-convert (librsvg2-bin) not found: only the scalable icon is installed")
  endif()
endif()

# The udev rule for the programming cables' USB-serial adapters: the user at
# the seat opens them without the dialout group, ModemManager leaves them be.
install(FILES ${TPQ_PACKAGING_DIR}/udev/70-tpq482e.rules DESTINATION lib/udev/rules.d)

# Man pages, one per program, compressed as Debian keeps them.
set(TPQ_MAN_PAGES)
foreach(program tpq482e tpq482e-cli tpq482e-radiosim)
  if(TARGET ${program})
    set(page ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND gzip -9nc ${TPQ_PACKAGING_DIR}/man/${program}.1 > ${page}
      DEPENDS ${TPQ_PACKAGING_DIR}/man/${program}.1
      COMMENT "Man page ${program}(1)")
    list(APPEND TPQ_MAN_PAGES ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
add_custom_target(tpq482e-man-pages ALL DEPENDS ${TPQ_MAN_PAGES})

# Bash completion, one script for the three programs, under each one's name
# so that bash-completion loads it on first use.
foreach(program tpq482e tpq482e-cli tpq482e-radiosim)
  if(TARGET ${program})
    install(FILES ${TPQ_PACKAGING_DIR}/completion/tpq482e.bash
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ${program})
  endif()
endforeach()

# The user's documents, with the pictures they show.
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(doc USER-GUIDE CLI SIMULATOR FILE-FORMATS INTERCHANGE SERIAL-PORTS CHANNEL-EDITOR
               COMMUNICATION CONSOLE)
  if(EXISTS ${CMAKE_SOURCE_DIR}/docs/${doc}.md)
    install(FILES ${CMAKE_SOURCE_DIR}/docs/${doc}.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endif()
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/screenshots DESTINATION ${CMAKE_INSTALL_DOCDIR}
        FILES_MATCHING PATTERN "*.png")

# The licence in Debian's machine-readable form, the changelog compressed as
# Debian keeps a native package's, and the lintian tags the package accepts
# (each with its reason).
install(FILES ${TPQ_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(TPQ_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${TPQ_CHANGELOG}
  COMMAND gzip -9nc ${TPQ_PACKAGING_DIR}/changelog > ${TPQ_CHANGELOG}
  DEPENDS ${TPQ_PACKAGING_DIR}/changelog
  COMMENT "Changelog")
add_custom_target(tpq482e-changelog ALL DEPENDS ${TPQ_CHANGELOG})
install(FILES ${TPQ_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${TPQ_PACKAGING_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tpq482e)

# The compiler's version notes (.comment, also from the C run time's start
# files) say nothing to a user; lintian notes them. The programs and the
# data-sheet module are installed before this (tools/, src/), so they are
# there to be cleaned.
find_program(TPQ_OBJCOPY NAMES objcopy ${CMAKE_OBJCOPY})
if(TPQ_OBJCOPY)
  foreach(program tpq482e tpq482e-cli tpq482e-radiosim)
    if(TARGET ${program})
      install(CODE "execute_process(COMMAND \"${TPQ_OBJCOPY}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${program}\")")
    endif()
  endforeach()
  if(TARGET tpq482e-datasheet)
    install(CODE "execute_process(COMMAND \"${TPQ_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TPQ_MODULE_DIR}/tpq482e-datasheet.so\")")
  endif()
endif()

# The Debian package. Its library dependencies come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tpq482e)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "TPQ-482E developers <devel@tpq482e.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PC programmer for the WQ500/600/600E data radios")
# One line of the extended description per line here (lintian: at most 80
# characters each).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "TPQ-482E configures the WQ510, WQ540, WQ610, WQ640, WQ610E and WQ640E"
  "VHF/UHF data radios over a serial cable: it edits a radio configuration,"
  "keeps it in .dat files, writes and reads the radio's EEPROM image, patches"
  "single bytes of the image, drives a live squelch and calibration console"
  "and prints a two-page data sheet."
  ""
  "The package holds the window program (tpq482e), the command-line tool"
  "(tpq482e-cli) and a simulated radio on a pseudo-terminal (tpq482e-radiosim).")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tpq482e)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plug-ins at run time, which dpkg-shlibdeps cannot see
# (X11 and the others from qt6-qpa-plugins, Wayland from qt6-wayland); the
# dialogs are drawn in the Liberation fonts. The window's own translations
# are built into it; Qt's (the standard buttons and dialogs) come from
# qt6-translations-l10n. yaml-cpp, which tpq482e-cli reads the text form of
# a configuration with, is found by dpkg-shlibdeps.
if(TARGET tpq482e)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-liberation, qt6-translations-l10n")
endif()
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tpq482e.example.org/")
include(CPack)

# The package test builds the package (with the window program), so it needs
# every program built first; ./test runs it with the others. A sanitizer
# build makes no package (its programs are neither fortified nor shipped).
if(TPQ_TESTS AND TARGET tpq482e AND NOT TPQ_SANITIZE)
  add_test(NAME package.deb COMMAND ${CMAKE_SOURCE_DIR}/tests/install/package-test ${CMAKE_BINARY_DIR})
  set_tests_properties(package.deb PROPERTIES LABELS install TIMEOUT 120)
endif()

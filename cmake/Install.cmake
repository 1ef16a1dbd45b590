# What `cmake --install` puts in place, and the Debian package made from it.
# The programs carry their resources built in and find the system font of
# fonts-wine, so besides them only desktop integration and manuals go in.

include(GNUInstallDirs)

set(CASH5_APP_ID com.tesk.Cash5)
set(CASH5_ICON_SIZES 32 48 64 128 256)

set(cash5_programs cash5 cash5-replay cash5-data)
install(TARGETS ${cash5_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The icon theme's sizes, scaled from the 32-pixel icon without smoothing.
add_executable(scale-icon tools/scale_icon.cpp)
target_link_libraries(scale-icon PRIVATE cash5_gfx)
set(icon_outputs "")
foreach(size IN LISTS CASH5_ICON_SIZES)
  set(out ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${CASH5_APP_ID}.png)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND scale-icon ${PROJECT_SOURCE_DIR}/resources/TK.png ${size} ${out}
    DEPENDS scale-icon ${PROJECT_SOURCE_DIR}/resources/TK.png
    VERBATIM)
  list(APPEND icon_outputs ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages, compressed as Debian's policy asks.
set(man_outputs "")
foreach(program IN LISTS cash5_programs)
  set(page ${PROJECT_SOURCE_DIR}/docs/man/${program}.1)
  set(out ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${page} ${out}
    DEPENDS ${page}
    VERBATIM)
  list(APPEND man_outputs ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

add_custom_target(cash5_install_files ALL DEPENDS ${icon_outputs} ${man_outputs})

install(FILES resources/desktop/${CASH5_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/desktop/${CASH5_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# cpack -G DEB (from the build folder) builds the Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cash5)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tesk")
set(CPACK_PACKAGE_CONTACT "The Tesk 'Cash 5' Lottery Analyzer developers <cash5@tesk.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tesk 'Cash 5' Lottery Analyzer: analyses of a five-from-35 lottery")
set(CPACK_PACKAGE_DESCRIPTION
    "A re-creation of a 1990s desktop lottery analyser. It holds every draw since\n\
January 1992, takes the numbers of new draws and shows eight analyses of the\n\
history in a 640 by 480 window. cash5-data lists, exports, imports and checks\n\
the saved draw history.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries the programs link (libsdl2-2.0-0,
# libfreetype6, libpng16-16 and the C and C++ runtime) with their least
# versions; the font is read at run time, so its package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine")
include(CPack)

# The installed tree, checked in a temporary prefix.
add_test(NAME install_tree
         COMMAND sh ${PROJECT_SOURCE_DIR}/tests/install/check-install.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
                 ${PROJECT_VERSION} ${cash5_programs})

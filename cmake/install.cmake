# The install directory of the suite: the launcher, its Option.ini, and the place where the
# suite's components are installed beside it. /usr/bin gets a link, so the launcher still finds
# its directory through its real path.
include(GNUInstallDirs)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows-package.cmake)
  return()
endif()

set(KV_APP_ID example.korvalen.Vorerer)
set(KV_PACKAGE korvalen-vorerer)
# Not CMAKE_INSTALL_LIBDIR: with the /usr prefix that would be a multiarch directory, and the
# suite's components expect one fixed place.
set(KV_SUITE_DIR lib/${KV_PACKAGE} CACHE STRING
  "Install directory of the suite (launcher, Option.ini, components), relative to the prefix")
set(KV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${KV_PACKAGE})

# Qt sets an $ORIGIN run path for bundled Qt libraries; the installed program uses the system's.
set_target_properties(korvalen-vorerer PROPERTIES INSTALL_RPATH "")

install(TARGETS korvalen-vorerer RUNTIME DESTINATION ${KV_SUITE_DIR})
# Stripped as Debian strips: the compilers' version notes go too.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KV_SUITE_DIR}/korvalen-vorerer\"
    COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/Option.ini DESTINATION ${KV_SUITE_DIR})
# The HTML help that Help opens when the suite has no Korvalen.hlp of its own.
if(TARGET html-help)
  install(DIRECTORY ${KV_HELP_DIR}/ DESTINATION ${KV_SUITE_DIR}/help)
endif()

file(RELATIVE_PATH kv_link_target /${CMAKE_INSTALL_BINDIR} /${KV_SUITE_DIR}/korvalen-vorerer)
file(CREATE_LINK ${kv_link_target} ${CMAKE_BINARY_DIR}/korvalen-vorerer-link SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/korvalen-vorerer-link
  DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME korvalen-vorerer)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KV_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KV_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/resources/app_icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME korvalen-vorerer.svg)

# The manual page and the change log are installed compressed, as Debian expects them; gzip -n
# keeps the archives identical from build to build.
set(kv_packaging ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${kv_packaging})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${kv_packaging}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/korvalen-vorerer.1 ${kv_packaging}/korvalen-vorerer.1
  COPYONLY)
foreach(file changelog korvalen-vorerer.1)
  execute_process(COMMAND gzip -9nf ${kv_packaging}/${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${kv_packaging}/korvalen-vorerer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${kv_packaging}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
  DESTINATION ${KV_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${KV_PACKAGE})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KV_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Tessmere Software, Inc.")
# The company name holds a comma, so the contact quotes it.
set(CPACK_PACKAGE_CONTACT "\"Tessmere Software, Inc.\" <support@korvalen.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "start centre of the Korvalen Vorerer disc tools")
set(CPACK_PACKAGE_DESCRIPTION
  "The start centre shows the suite's disc tools by category and starts the\n\
suite's component for the chosen task, stepping aside while that component is\n\
open. The components are installed into /usr/${KV_SUITE_DIR} by the suite.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION otherosfs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without its X11 platform plugin Qt aborts at start. The plugin is loaded at run time, so
# dpkg-shlibdeps does not see it: when a package other than Qt Gui's own ships it, the package
# depends on that one too.
function(kv_package_of file out)
  execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE owner ERROR_QUIET
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "[:,].*" "" owner "${owner}")
  set(${out} ${owner} PARENT_SCOPE)
endfunction()
kv_package_of(*/qt6/plugins/platforms/libqxcb.so kv_xcb_plugin_package)
kv_package_of(*/libQt6Gui.so.6 kv_qt_gui_package)
if(kv_xcb_plugin_package AND NOT kv_xcb_plugin_package STREQUAL kv_qt_gui_package)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS ${kv_xcb_plugin_package})
endif()
# Help and the web link go to the desktop's opener; the window's texts are laid out for a sans
# with the metrics of Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_STRIP_FILES ON)
# Values go to CPack as they stand: the contact holds quotes.
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)

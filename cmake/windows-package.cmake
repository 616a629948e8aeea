# The Windows install: one folder that the launcher and the suite's components share, holding
# everything the program needs (Qt is linked in). CPack makes of it what Windows users expect: a
# ZIP of the folder and an installer with a Start-menu entry and an uninstaller.
# The packages take the installed program only; the tests and tools need not be built first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
install(TARGETS korvalen-vorerer RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/Option.ini DESTINATION .)
if(TARGET html-help)
  install(DIRECTORY ${KV_HELP_DIR}/ DESTINATION help)
endif()
# Windows editors and Notepad expect CR LF.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
  ${CMAKE_BINARY_DIR}/packaging/README.txt NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt DESTINATION .)

set(KV_VERSION_SHORT ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME "Korvalen Vorerer")
set(CPACK_PACKAGE_VENDOR "Tessmere Software, Inc.")
set(CPACK_PACKAGE_VERSION ${KV_VERSION_SHORT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Start centre of the Korvalen Vorerer disc tools")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Korvalen Vorerer")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Korvalen Vorerer")
set(CPACK_PACKAGE_EXECUTABLES korvalen-vorerer "Korvalen Vorerer")
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# Per generator (the ZIP and the installer must not share a name): windows-package-config.cmake.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/windows-package-config.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "
if(CPACK_GENERATOR STREQUAL \"NSIS\")
  set(CPACK_PACKAGE_FILE_NAME \"Korvalen Vorerer ${KV_VERSION_SHORT} Setup\")
else()
  set(CPACK_PACKAGE_FILE_NAME \"korvalen-vorerer-${KV_VERSION_SHORT}-windows-x64\")
endif()
")

# A 64-bit installer for the 64-bit program: NSIS builds 32-bit ones unless told otherwise, and
# 64-bit wine runs no 32-bit program.
if(CMAKE_HOST_UNIX)
  set(CPACK_NSIS_EXECUTABLE ${PROJECT_SOURCE_DIR}/cmake/makensis-amd64)
endif()
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME "Korvalen Vorerer")
set(CPACK_NSIS_PACKAGE_NAME "Korvalen Vorerer ${KV_VERSION_SHORT}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/app.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/app.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME korvalen-vorerer.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
set(CPACK_NSIS_CONTACT "support@korvalen.example")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MENU_LINKS README.txt "About the install folder")
set(CPACK_NSIS_MUI_FINISHPAGE_RUN korvalen-vorerer.exe)
include(CPack)

# Cross build of the whole program for 64-bit Windows: the mingw-w64 toolchain and the static
# Qt for Windows that scripts/qt-for-windows keeps in its cache.
#   cmake --preset windows    (KV_QT_WINDOWS_PREFIX names another Qt for Windows)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

if(NOT KV_QT_WINDOWS_PREFIX)
  if(DEFINED ENV{KV_QT_WINDOWS_PREFIX})
    set(KV_QT_WINDOWS_PREFIX $ENV{KV_QT_WINDOWS_PREFIX})
  else()
    execute_process(
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/qt-for-windows --prefix
      OUTPUT_VARIABLE KV_QT_WINDOWS_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
if(NOT EXISTS ${KV_QT_WINDOWS_PREFIX}/.complete)
  message(FATAL_ERROR "No Qt for Windows in ${KV_QT_WINDOWS_PREFIX}: run scripts/qt-for-windows")
endif()
set(KV_QT_WINDOWS_PREFIX ${KV_QT_WINDOWS_PREFIX} CACHE PATH "The static Qt for Windows")

# Qt's packages lie outside the mingw root; the host's moc, rcc and uic serve the cross build.
list(APPEND CMAKE_FIND_ROOT_PATH ${KV_QT_WINDOWS_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${KV_QT_WINDOWS_PREFIX})
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

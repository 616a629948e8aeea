# Fails when the core or the interface it is given includes anything but the standard library
# and each other: no Qt, no OS, no backend header.
#   cmake -DSOURCE_DIR=<repository> -P core_includes.cmake
if(NOT DEFINED SOURCE_DIR)
  message(FATAL_ERROR "core_includes.cmake: SOURCE_DIR is not set")
endif()

file(GLOB files ${SOURCE_DIR}/launcher/*.h ${SOURCE_DIR}/launcher/*.cpp)
list(APPEND files ${SOURCE_DIR}/platform/platform.h)

set(faults "")
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "<([^>]*)>")
      # The C++ library's headers are bare lower-case names; OS and Qt headers are not.
      if(NOT CMAKE_MATCH_1 MATCHES "^[a-z_]+$")
        string(APPEND faults "  ${file}: ${line}\n")
      endif()
    elseif(line MATCHES "\"([^\"]*)\"")
      set(header ${CMAKE_MATCH_1})
      if(NOT header MATCHES "^launcher/[a-z_]+\\.h$" AND NOT header STREQUAL "platform/platform.h")
        string(APPEND faults "  ${file}: ${line}\n")
      endif()
    else()
      string(APPEND faults "  ${file}: ${line}\n")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(count LESS 2)
  message(FATAL_ERROR "core_includes.cmake: no sources found under ${SOURCE_DIR}/launcher")
endif()
if(faults)
  message(FATAL_ERROR "The core includes more than the standard library and itself:\n${faults}")
endif()

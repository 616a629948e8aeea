# Debian's build flags, all hardening on (fortify, stack protector, relro, bindnow): the release
# build starts its compiler and linker flags from them, as a Debian package build would.
# Included by the first project() call, before the languages are enabled.
find_program(KV_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  # The source tree is the directory the file-prefix map names.
  execute_process(COMMAND ${KV_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE kv_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# Generated sources (moc, resources) live in the build tree: their paths do not vary either.
set(CMAKE_CXX_FLAGS_INIT "${kv_CPPFLAGS} ${kv_CXXFLAGS} -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${kv_LDFLAGS}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${kv_LDFLAGS}")

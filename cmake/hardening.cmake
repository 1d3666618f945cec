# Debian's hardening flags for Release builds (the program as it is shipped): position-independent
# executables, the stack protector, fortified C library calls and a read-only relocation table bound
# at start. They come from dpkg-buildflags where it is installed, so that the program is built as
# Debian builds its own packages; otherwise the same flags are set here. The build type keeps its own
# optimisation and debug flags.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  set(hardening_compile)
  set(hardening_link)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O)")
    if(kind STREQUAL LDFLAGS)
      list(APPEND hardening_link ${flags})
    else()
      list(APPEND hardening_compile ${flags})
    endif()
  endforeach()
  set(hardening_source "dpkg-buildflags")
else()
  set(hardening_compile -fPIE -fstack-protector-strong -D_FORTIFY_SOURCE=2)
  set(hardening_link -pie -Wl,-z,relro -Wl,-z,now)
  set(hardening_source "built-in list")
endif()
string(JOIN " " shown ${hardening_compile} ${hardening_link})
message(STATUS "Release hardening flags (${hardening_source}): ${shown}")
foreach(list hardening_compile hardening_link)
  list(TRANSFORM ${list} PREPEND "$<$<CONFIG:Release>:")
  list(TRANSFORM ${list} APPEND ">")
endforeach()
add_compile_options(${hardening_compile})
add_link_options(${hardening_link})

# The hardening flags a Debian build uses (fortify, stack protector, relro and now), as
# dpkg-buildflags gives them, for every optimised build. Optimisation and debug information stay
# the build type's; the sanitizer, fuzz and debug builds go without (fortify needs optimising).
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
option(HEXAFLIP_HARDENING "Compile and link with the distribution's hardening flags" ON)

if(HEXAFLIP_HARDENING AND DPKG_BUILDFLAGS AND NOT HEXAFLIP_SANITIZE AND NOT HEXAFLIP_FUZZ
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  function(hexaflip_buildflags kind out)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O[0-9s]?|g)$")
    set(${out} ${flags} PARENT_SCOPE)
  endfunction()
  hexaflip_buildflags(CPPFLAGS hardening_cppflags)
  hexaflip_buildflags(CXXFLAGS hardening_cxxflags)
  hexaflip_buildflags(LDFLAGS hardening_ldflags)
  add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
  add_link_options(${hardening_ldflags})
  message(STATUS "Hardening: ${hardening_cppflags} ${hardening_cxxflags} ${hardening_ldflags}")
endif()

# The libraries of the browser build, under the names the desktop build finds them by, so that
# every library's CMakeLists links the same targets on both. The C libraries are compiled for the
# browser once, from Debian's source packages, into a cache folder outside the build
# (scripts/web/build-libs.sh); the header-only ones are Debian's own headers, seen through a
# folder that holds only them (the whole system include folder would hand the browser build the
# desktop's headers).

execute_process(
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web/build-libs.sh
  OUTPUT_VARIABLE web_libs_output
  RESULT_VARIABLE web_libs_status)
if(NOT web_libs_status EQUAL 0)
  message(FATAL_ERROR "The web libraries could not be built (scripts/web/build-libs.sh)")
endif()
string(STRIP "${web_libs_output}" web_libs_output)
string(REGEX REPLACE ".*\n" "" HEXAFLIP_WEB_LIBS "${web_libs_output}")
message(STATUS "Web libraries: ${HEXAFLIP_WEB_LIBS}")

set(web_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(folder nlohmann CLI)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing; run ./scripts/setup.sh")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${web_headers}/${folder} SYMBOLIC)
endforeach()

function(hexaflip_web_library name)
  set(libraries)
  foreach(library ${ARGN})
    list(APPEND libraries ${HEXAFLIP_WEB_LIBS}/lib/lib${library}.a)
  endforeach()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${HEXAFLIP_WEB_LIBS}/include"
    INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

hexaflip_web_library(OpenSSL::Crypto crypto)
hexaflip_web_library(PNG::PNG png16 z)
# In link order: each library before the ones it uses.
hexaflip_web_library(PkgConfig::SDL2 SDL2_ttf SDL2_image SDL2_mixer freetype png16 z SDL2)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY
  INTERFACE_INCLUDE_DIRECTORIES "${HEXAFLIP_WEB_LIBS}/include/SDL2")
# The standard headers that emscripten's C++ library lacks, for every target.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
# No fontconfig in a browser: the font is packed with the site (SdlFontCache looks for none).
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)
foreach(name nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_headers})
endforeach()

# Debian's emscripten runs its JavaScript passes at the link on Debian's node modules, however the
# build was started.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# C++ exceptions are the core's way of reporting a bad file; emscripten leaves them off unless
# asked. Its compiler takes the standard coroutines through web/compat, and says so on each.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# The WebAssembly build for a browser page (scripts/web runs it with
# Debian's emcmake). The outside libraries are the archives scripts/web
# built from Debian's source packages into TARVELLE_WEB_PREFIX, made known
# under the names the desktop build finds them by, so the engine's and the
# game's own CMake files are the same for every build. No Emscripten port
# is used (they download). No threads, no fontconfig (the art pack's font),
# no JNI; GL is WebGL 1 through Emscripten's GL ES 2 layer.
set(TARVELLE_TESTS OFF)
set(TARVELLE_BENCH OFF)
if(NOT TARVELLE_WEB_PREFIX OR NOT TARVELLE_WEB_OUT OR NOT EXISTS "${TARVELLE_ASSET_DIR}/pack-index.txt")
  message(FATAL_ERROR "The web build is made by scripts/web (TARVELLE_WEB_PREFIX, TARVELLE_WEB_OUT and an "
    "art pack in TARVELLE_ASSET_DIR)")
endif()
set(p ${TARVELLE_WEB_PREFIX})

function(web_library name)  # web_library(<imported name> <archive>... [INCLUDE <dir>...])
  cmake_parse_arguments(W "" "" "INCLUDE" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(includes ${p}/include ${W_INCLUDE})
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${W_UNPARSED_ARGUMENTS}"
    INTERFACE_INCLUDE_DIRECTORIES "${includes}")
endfunction()

web_library(ZLIB::ZLIB ${p}/lib/libz.a)
web_library(PNG::PNG ${p}/lib/libpng16.a ZLIB::ZLIB)
web_library(SQLite::SQLite3 ${p}/lib/libsqlite3.a)
web_library(pugixml::pugixml ${p}/lib/libpugixml.a)
web_library(SDL2::SDL2 ${p}/lib/libSDL2.a INCLUDE ${p}/include/SDL2)
web_library(SDL2_ttf::SDL2_ttf ${p}/lib/libSDL2_ttf.a ${p}/lib/libfreetype.a ZLIB::ZLIB SDL2::SDL2)
web_library(SDL2_mixer::SDL2_mixer ${p}/lib/libSDL2_mixer.a SDL2::SDL2)
# Header-only: Debian's copy, put beside the others by scripts/web.
web_library(nlohmann_json::nlohmann_json)
add_library(PkgConfig::GLES INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

include(cmake/Module.cmake)
include(cmake/GameLibrary.cmake)

# The runner's session and the driver's dumps, as on the desktop; the
# page's own main and host in web/.
file(GLOB runner_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/desktop/*.cpp)
list(REMOVE_ITEM runner_srcs ${PROJECT_SOURCE_DIR}/desktop/main.cpp)
set(driver_srcs)
foreach(f EventLog JsonWriter NodeSearch StateDump)
  list(APPEND driver_srcs ${PROJECT_SOURCE_DIR}/desktop/driver/${f}.cpp)
endforeach()
file(GLOB web_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.cpp)
add_executable(tarvelle_web ${web_srcs} ${runner_srcs} ${driver_srcs})
target_include_directories(tarvelle_web PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(tarvelle_web PRIVATE ${TARVELLE_WARNINGS})
target_compile_definitions(tarvelle_web PRIVATE TARVELLE_VERSION="${PROJECT_VERSION}" TARVELLE_DEFAULT_ASSETS="/assets")
target_link_libraries(tarvelle_web PRIVATE ${tarvelle_modules} eng_platform_web nlohmann_json::nlohmann_json)
set(shell ${PROJECT_SOURCE_DIR}/web/shell.html)
target_link_options(tarvelle_web PRIVATE
  -sUSE_SDL=0 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1 -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,ccall,addRunDependency,removeRunDependency
  # MINIFY_HTML=0: Debian's emcc 3.1.6 hands htmlmin a list it cannot run.
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0
  # A page's WebGL offers no ETC1: the backgrounds' deflated .pkm blocks stay behind.
  "--preload-file=${TARVELLE_ASSET_DIR}@/assets" "--exclude-file=*.artpack-stamp" "--exclude-file=*.pkm.z"
  "--shell-file=${shell}" "--pre-js=${PROJECT_SOURCE_DIR}/web/host.js" "--js-library=${PROJECT_SOURCE_DIR}/web/library.js")
set_target_properties(tarvelle_web PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${TARVELLE_WEB_OUT}
  LINK_DEPENDS "${shell};${PROJECT_SOURCE_DIR}/web/host.js;${PROJECT_SOURCE_DIR}/web/library.js;${TARVELLE_ASSET_DIR}/pack-index.txt")

# The NDK build of the game for the app in android/ (its Gradle file runs
# this with one ABI at a time). Built from their sources, in the folders the
# developer names (see docs/android.md):
#   TARVELLE_SDL2_SOURCE        SDL2 2.26 or later (also the app's Java SDLActivity)
#   TARVELLE_SDL2_MIXER_SOURCE  SDL2_mixer 2.6 or later
#   TARVELLE_SDL2_TTF_SOURCE    SDL2_ttf 2.20 or later, with its external/freetype
#   TARVELLE_SQLITE_SOURCE      the SQLite amalgamation (sqlite3.c, sqlite3.h)
#   TARVELLE_PNG_SOURCE         libpng 1.6
#   TARVELLE_PUGIXML_SOURCE     pugixml 1.11 or later
# They are made known under the names the desktop build finds them by, so
# the engine's and the game's own CMake files are the same for both. zlib,
# EGL and GL ES 2 come with the NDK; fontconfig does not exist there (the
# text module then uses the asset pack's font).
set(TARVELLE_TESTS OFF)
set(TARVELLE_BENCH OFF)

foreach(name SDL2 SDL2_MIXER SDL2_TTF SQLITE PNG PUGIXML)
  set(dir "${TARVELLE_${name}_SOURCE}")
  if(NOT dir OR NOT IS_DIRECTORY "${dir}")
    message(FATAL_ERROR "TARVELLE_${name}_SOURCE must name the folder of its sources "
      "(now: '${dir}'); see docs/android.md")
  endif()
endforeach()

# imported_alias(<name> <target>...): an imported interface target of the
# desktop's name that links the targets built here, unless the library's
# own CMake file made that name already.
function(imported_alias name)
  if(TARGET ${name})
    return()
  endif()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

# SDL2 as the shared library SDLActivity loads ("SDL2").
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${TARVELLE_SDL2_SOURCE} third_party/SDL2 EXCLUDE_FROM_ALL)
imported_alias(SDL2::SDL2 SDL2)

# The mixer and the text library as shared libraries too, each loaded by
# name before the game; only the formats the game plays.
set(BUILD_SHARED_LIBS ON)
set(SDL2MIXER_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
foreach(format OPUS FLAC MOD MIDI WAVPACK VORBIS)
  set(SDL2MIXER_${format} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_MP3 ON CACHE BOOL "" FORCE)
set(SDL2MIXER_WAVE ON CACHE BOOL "" FORCE)
add_subdirectory(${TARVELLE_SDL2_MIXER_SOURCE} third_party/SDL2_mixer EXCLUDE_FROM_ALL)
imported_alias(SDL2_mixer::SDL2_mixer SDL2_mixer)

set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_HARFBUZZ OFF CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory(${TARVELLE_SDL2_TTF_SOURCE} third_party/SDL2_ttf EXCLUDE_FROM_ALL)
imported_alias(SDL2_ttf::SDL2_ttf SDL2_ttf)
set(BUILD_SHARED_LIBS OFF)

# The rest goes into the game library itself.
add_library(tarvelle_sqlite STATIC ${TARVELLE_SQLITE_SOURCE}/sqlite3.c)
target_include_directories(tarvelle_sqlite PUBLIC ${TARVELLE_SQLITE_SOURCE})
target_compile_definitions(tarvelle_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION)
imported_alias(SQLite::SQLite3 tarvelle_sqlite)

set(PNG_SHARED OFF CACHE BOOL "" FORCE)
set(PNG_STATIC ON CACHE BOOL "" FORCE)
set(PNG_TESTS OFF CACHE BOOL "" FORCE)
set(PNG_EXECUTABLES OFF CACHE BOOL "" FORCE)
set(PNG_BUILD_ZLIB OFF CACHE BOOL "" FORCE)
add_subdirectory(${TARVELLE_PNG_SOURCE} third_party/libpng EXCLUDE_FROM_ALL)
# png.h beside the sources, pnglibconf.h generated into the build folder.
add_library(tarvelle_png INTERFACE)
target_link_libraries(tarvelle_png INTERFACE png_static ZLIB::ZLIB)
target_include_directories(tarvelle_png INTERFACE
  ${TARVELLE_PNG_SOURCE} ${CMAKE_CURRENT_BINARY_DIR}/third_party/libpng)
imported_alias(PNG::PNG tarvelle_png)

set(PUGIXML_BUILD_TESTS OFF CACHE BOOL "" FORCE)
add_subdirectory(${TARVELLE_PUGIXML_SOURCE} third_party/pugixml EXCLUDE_FROM_ALL)
imported_alias(pugixml::pugixml pugixml)

imported_alias(PkgConfig::GLES EGL GLESv2)

include(cmake/Module.cmake)
include(cmake/GameLibrary.cmake)
target_link_libraries(eng_core PUBLIC log)  # logcat

# SDLActivity calls SDL_main in the last library it loads, "main": the
# desktop runner's own main() (SDL_main.h renames it), with the runner's
# platform glue around it; desktop/driver (scripts, monkey, host cards,
# dumps) is the desktop's alone and is not globbed here.
file(GLOB runner_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/desktop/*.cpp)
add_library(main SHARED ${runner_srcs})
target_include_directories(main PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(main PRIVATE ${TARVELLE_WARNINGS})
target_compile_definitions(main PRIVATE TARVELLE_VERSION="${PROJECT_VERSION}" TARVELLE_DEFAULT_ASSETS="")
target_link_libraries(main PRIVATE tarvelle_lib SDL2::SDL2)

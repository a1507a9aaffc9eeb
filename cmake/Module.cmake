# tarvelle_module(<target> DIRS <dir>... [LIBS <lib>...])
# A static, position-independent archive of every .cpp in the given
# directories (not recursive), with the repository root as include root.
# A sub-folder is a module of its own or a back-end with its own libraries,
# so it is never swept in with its parent: tarvelle_check_modules() fails
# the configure step when a folder holds sources that no module compiles.
function(tarvelle_module target)
  cmake_parse_arguments(M "" "" "DIRS;LIBS" ${ARGN})
  set(srcs)
  foreach(d IN LISTS M_DIRS)
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
    set_property(GLOBAL APPEND PROPERTY TARVELLE_MODULE_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/${d})
  endforeach()
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${TARVELLE_WARNINGS})
  target_link_libraries(${target} PUBLIC ${M_LIBS})
endfunction()

# tarvelle_check_modules()
# Every folder below the current one that holds a .cpp must be one that a
# tarvelle_module() call of this folder names. The glob is re-run at every
# build, so a new folder stops the build until it is given a module.
function(tarvelle_check_modules)
  get_property(claimed GLOBAL PROPERTY TARVELLE_MODULE_DIRS)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(missing)
  foreach(f IN LISTS all)
    get_filename_component(d ${f} DIRECTORY)
    if(NOT d IN_LIST claimed AND NOT d IN_LIST missing)
      list(APPEND missing ${d})
    endif()
  endforeach()
  if(missing)
    list(TRANSFORM missing REPLACE "^${PROJECT_SOURCE_DIR}/" "")
    list(JOIN missing ", " shown)
    message(FATAL_ERROR "Sources that no module compiles: ${shown}. "
      "Name each folder in a tarvelle_module() of ${CMAKE_CURRENT_LIST_FILE}.")
  endif()
endfunction()

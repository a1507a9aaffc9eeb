# tarvelle_script_test(<name> [CHECK <file.py>] [SCRIPT <file>] [ARGS <arg>...]
#                      [LABELS <label>...] [TIMEOUT <seconds>])
# A ctest test that runs the tarvelle binary headless through
# tests/harness/run_script.py:
#  - CHECK: a Python file of ScriptTest cases (see run_script.py) that build
#    their scripts, run them and assert on the dumps; SCRIPT, when given too,
#    is the script its run_script() calls without text use.
#  - SCRIPT alone: the script must run to its end (exit status 0).
# ARGS go to the Python file (after --tarvelle and --script). Files are
# relative to the calling CMakeLists.txt.
include_guard(GLOBAL)
find_package(Python3 COMPONENTS Interpreter REQUIRED)
# Cached: the guard skips this file in every later directory, where
# find_package's own variables are not seen.
set(TARVELLE_PYTHON ${Python3_EXECUTABLE} CACHE INTERNAL "Python for the script tests")
set(TARVELLE_DRIVER_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "The script tests' harness")

function(tarvelle_script_test name)
  cmake_parse_arguments(S "" "CHECK;SCRIPT;TIMEOUT" "ARGS;LABELS" ${ARGN})
  if(NOT S_CHECK AND NOT S_SCRIPT)
    message(FATAL_ERROR "tarvelle_script_test(${name}): give CHECK, SCRIPT or both")
  endif()
  set(cmd ${TARVELLE_PYTHON})
  if(S_CHECK)
    get_filename_component(check ${S_CHECK} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND cmd ${check})
  else()
    list(APPEND cmd ${TARVELLE_DRIVER_DIR}/run_script.py)
  endif()
  list(APPEND cmd --tarvelle $<TARGET_FILE:tarvelle>)
  if(S_SCRIPT)
    get_filename_component(script ${S_SCRIPT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND cmd --script ${script})
  endif()
  list(APPEND cmd ${S_ARGS})
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 300)
  endif()
  set(labels script ${S_LABELS})
  add_test(NAME ${name} COMMAND ${cmd})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${S_TIMEOUT}
    LABELS "${labels}"
    ENVIRONMENT "PYTHONPATH=${TARVELLE_DRIVER_DIR};TARVELLE_ASSETS=${TARVELLE_ASSET_DIR};SDL_AUDIODRIVER=dummy;PYTHONDONTWRITEBYTECODE=1")
endfunction()

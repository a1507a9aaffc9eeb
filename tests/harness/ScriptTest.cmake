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

# The runner the scripts start: in a cross build a wrapper that starts it
# under the emulator (the harness runs it directly, as a user would).
# The scripts' waits and time limits grow by TARVELLE_SLOWDOWN there.
set(TARVELLE_SLOWDOWN 1 CACHE INTERNAL "How much slower the runner is than the build machine")
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(TARVELLE_SLOWDOWN 10 CACHE INTERNAL "How much slower the runner is than the build machine")
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
  set(wrapper ${PROJECT_BINARY_DIR}/tarvelle-emulated)
  file(GENERATE OUTPUT ${wrapper} CONTENT "#!/bin/sh\nexec ${emulator} $<TARGET_FILE:tarvelle> \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(TARVELLE_SCRIPT_RUNNER ${wrapper} CACHE INTERNAL "What the script tests run")
else()
  set(TARVELLE_SCRIPT_RUNNER $<TARGET_FILE:tarvelle> CACHE INTERNAL "What the script tests run")
endif()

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
  list(APPEND cmd --tarvelle ${TARVELLE_SCRIPT_RUNNER})
  if(S_SCRIPT)
    get_filename_component(script ${S_SCRIPT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND cmd --script ${script})
  endif()
  list(APPEND cmd ${S_ARGS})
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 300)
  endif()
  math(EXPR S_TIMEOUT "${S_TIMEOUT} * ${TARVELLE_SLOWDOWN}")
  set(labels script ${S_LABELS})
  add_test(NAME ${name} COMMAND ${cmd})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${S_TIMEOUT}
    LABELS "${labels}"
    ENVIRONMENT "PYTHONPATH=${TARVELLE_DRIVER_DIR};TARVELLE_ASSETS=${TARVELLE_ASSET_DIR};SDL_AUDIODRIVER=dummy;PYTHONDONTWRITEBYTECODE=1;TARVELLE_SLOWDOWN=${TARVELLE_SLOWDOWN}")
endfunction()

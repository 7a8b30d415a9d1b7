# Shared build rules: compiler flags and the helpers every folder uses.

find_program(CCACHE ccache)
if(CCACHE)
  # Paths are hashed relative to the source tree, so a second checkout of it reuses what the first compiled.
  set(_ccache ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_ccache})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_ccache})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Lesson arithmetic is single precision without contraction, so results match on every machine.
add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
if(EXPLORE_WERROR)
  add_compile_options(-Werror)
endif()
if(EXPLORE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz preset builds with clang for libFuzzer; only the fuzz targets are built there.
if(EXPLORE_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(fuzzers)
endif()

# The fuzzer's coverage is gathered in the platform that reads outside input, not in the lessons it loads (clang 14
# also fails to compile some lessons' routines with coverage on).
function(_explore_fuzz_coverage name)
  file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(EXPLORE_FUZZ AND NOT relative MATCHES "^simulations/")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# explore_library(NAME SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# One folder, one target. Public headers are included as "engine/core/log.h" from the repository root.
function(explore_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  _explore_fuzz_coverage(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# explore_test(NAME SOURCES ... DEPS ... [PROPERTIES ...]): a GoogleTest binary beside its code, registered with
# CTest; PROPERTIES are further CTest properties of each of its tests, such as the fixtures they need.
function(explore_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${CMAKE_CURRENT_SOURCE_DIR}" ${ARG_PROPERTIES})
  set_property(GLOBAL APPEND PROPERTY EXPLORE_TEST_TARGETS ${name})
endfunction()

# explore_components(NAME SOURCES ... DEPS ...): a library whose components register themselves with the schema
# registry. Programs and tests that load scenes link such libraries whole, so the linker keeps the registrations that
# nothing else refers to (see explore_finish_links).
function(explore_components name)
  explore_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY EXPLORE_COMPONENT_LIBRARIES ${name})
endfunction()

# A program that loads scenes: it links the component libraries (whole, once explore_finish_links has run). A
# lesson's own test links only the shared ones (engine, kit, shell, common) beside its own lesson's library; the
# program, the packer and the every-item checks link every lesson.
function(explore_link_components target)
  set_property(GLOBAL APPEND PROPERTY EXPLORE_SCENE_PROGRAMS ${target})
endfunction()

# Whether a target's folder is one lesson's: simulations/<subject>/<lesson>, not simulations/common.
function(_explore_in_lesson target out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${dir}")
  if(relative MATCHES "^simulations/[^/]+/[^/]+" AND NOT relative MATCHES "^simulations/common(/|$)")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Called once at the end of the top-level list, when every component library is known.
function(explore_finish_links)
  get_property(libraries GLOBAL PROPERTY EXPLORE_COMPONENT_LIBRARIES)
  get_property(programs GLOBAL PROPERTY EXPLORE_SCENE_PROGRAMS)
  get_property(tests GLOBAL PROPERTY EXPLORE_TEST_TARGETS)
  set(shared "")
  foreach(library IN LISTS libraries)
    _explore_in_lesson(${library} lesson)
    if(NOT lesson)
      list(APPEND shared ${library})
    endif()
  endforeach()
  foreach(program IN LISTS programs)
    _explore_in_lesson(${program} lesson)
    if(lesson)
      target_link_libraries(${program} PRIVATE ${shared})
    else()
      target_link_libraries(${program} PRIVATE ${libraries})
    endif()
  endforeach()
  foreach(target IN LISTS programs tests)
    foreach(library IN LISTS libraries)
      set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endforeach()
  endforeach()
  # Each test program and its folder, so that `./test FOLDER` builds only that folder's tests.
  set(listing "")
  foreach(target IN LISTS tests)
    get_target_property(dir ${target} SOURCE_DIR)
    string(APPEND listing "${target}\t${dir}\n")
  endforeach()
  file(WRITE "${CMAKE_BINARY_DIR}/test_programs.tsv" "${listing}")
endfunction()

# explore_fuzz(NAME SOURCES ... DEPS ... SEEDS path...): a fuzz target defining LLVMFuzzerTestOneInput. In the fuzz
# preset it is a libFuzzer program (part of the `fuzzers` target); elsewhere it replays its seeds, cut short and
# changed byte by byte, as a test.
function(explore_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SEEDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _explore_fuzz_coverage(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(EXPLORE_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
  else()
    target_link_libraries(${name} PRIVATE fuzz_replay)
    add_test(NAME ${name} COMMAND ${name} ${ARG_SEEDS})
    set_property(GLOBAL APPEND PROPERTY EXPLORE_TEST_TARGETS ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
endfunction()

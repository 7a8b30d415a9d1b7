# Shared build rules: compiler flags and the helpers every folder uses.

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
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

# explore_library(NAME SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# One folder, one target. Public headers are included as "engine/core/log.h" from the repository root.
function(explore_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# explore_test(NAME SOURCES ... DEPS ...): a GoogleTest binary beside its code, registered with CTest.
function(explore_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# explore_components(NAME SOURCES ... DEPS ...): a library whose components register themselves with the schema
# registry. Programs that load scenes link every such library whole (explore_link_components), so the linker keeps
# the registrations that nothing else refers to.
function(explore_components name)
  explore_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY EXPLORE_COMPONENT_LIBRARIES ${name})
endfunction()

function(explore_link_components target)
  get_property(libraries GLOBAL PROPERTY EXPLORE_COMPONENT_LIBRARIES)
  foreach(library IN LISTS libraries)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endforeach()
endfunction()

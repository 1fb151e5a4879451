# SPDX-License-Identifier: GPL-3.0-or-later
# sarovik_test(NAME SOURCES... LIBS...): one GoogleTest program, registered with ctest.
# Tests run from the build folder with SAROVIK_SOURCE_DIR pointing at the sources, so they
# can find fixtures under tests/.
function(sarovik_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE SAROVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             SAROVIK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${T_PROPERTIES})
endfunction()

# sarovik_bench(NAME SOURCES... LIBS...): one Google Benchmark program (not run by ctest).
function(sarovik_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
                                             ${PROJECT_SOURCE_DIR}/bench)
  target_compile_definitions(${name} PRIVATE SAROVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             SAROVIK_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()

# sarovik_add_subdirs(LIST): adds every listed folder that has a CMakeLists.txt.
function(sarovik_add_subdirs)
  foreach(sub IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
      add_subdirectory(${sub})
    endif()
  endforeach()
endfunction()

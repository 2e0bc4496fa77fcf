# Helpers for declaring test executables: qm_add_test for Qt-free GoogleTest units, qm_add_gui_test for widget tests.
include(GoogleTest)

set(QM_TEST_OUTPUT_DIR ${CMAKE_BINARY_DIR}/tests)

# qm_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
function(qm_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_definitions(${name} PRIVATE QM_TEST_PROGRAM_DIR="${QM_PROGRAM_DIR}" QM_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QM_TEST_OUTPUT_DIR})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "QM_PROGRAM_DIR=${QM_PROGRAM_DIR}"
                       DISCOVERY_TIMEOUT 30)
endfunction()

# Widget tests run on Qt's offscreen platform, so no display is needed. (ctest takes one variable per
# discovered test here: a list would be split into separate properties.) Both kinds of test also know the
# program folder and the source tree at compile time.
function(qm_add_gui_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_definitions(${name} PRIVATE QM_TEST_PROGRAM_DIR="${QM_PROGRAM_DIR}" QM_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QM_TEST_OUTPUT_DIR})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       DISCOVERY_TIMEOUT 30)
endfunction()

# Adds every child folder that has a CMakeLists.txt, so parallel work on sibling folders never edits one shared list.
function(qm_add_child_folders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Runs every probe edit script (*.script) of a folder as a test named <prefix><name>, compared with <name>.expected.
function(qm_add_probe_scripts prefix folder)
  if(NOT TARGET quillmere-probe)
    return()
  endif()
  file(GLOB scripts CONFIGURE_DEPENDS ${folder}/*.script)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME ${prefix}${name}
             COMMAND ${CMAKE_COMMAND} -DPROBE=$<TARGET_FILE:quillmere-probe> -DSCRIPT=${script}
                     -DEXPECTED=${folder}/${name}.expected
                     -P ${PROJECT_SOURCE_DIR}/tests/editor/model/probe/RunProbeScript.cmake)
  endforeach()
endfunction()

# Project-wide target helpers: every library, plug-in and test goes through
# these so that each gets the same staging, ccache, precompiled Qt headers
# and unity builds.
include(GenerateExportHeader)

set(NUVORA_STAGE_DIR "${CMAKE_BINARY_DIR}/stage")
set(NUVORA_STAGE_BIN "${NUVORA_STAGE_DIR}/bin")
set(NUVORA_STAGE_LIB "${NUVORA_STAGE_DIR}/lib")
set(NUVORA_STAGE_PLUGINS "${NUVORA_STAGE_DIR}/plugins")
set(NUVORA_STAGE_UTILITIES "${NUVORA_STAGE_DIR}/utilities")
set(NUVORA_STAGE_DISPLAYS "${NUVORA_STAGE_DIR}/home/displays")
set(NUVORA_TEST_PLUGINS "${CMAKE_BINARY_DIR}/testplugins")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${NUVORA_STAGE_BIN}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${NUVORA_STAGE_LIB}")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/archive")
set(CMAKE_BUILD_RPATH "${NUVORA_STAGE_LIB}")
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")

set(NUVORA_PCH_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList>
  <QtCore/QVector> <QtCore/QHash> <QtCore/QMap> <QtCore/QVariant>
  <QtCore/QFile> <QtCore/QDir> <QtCore/QFileInfo> <QtCore/QDebug>
  <vector> <memory> <string> <algorithm> <functional>)
set(NUVORA_PCH_WIDGET_HEADERS <QtWidgets/QWidget> <QtWidgets/QLayout> <QtGui/QPainter>)

# moc run through cmake/moc-project-includes.in: the project's and Qt's include
# folders only, not the compiler's, which moc would read to no purpose.
if(TARGET Qt5::moc)
  get_target_property(moc Qt5::moc IMPORTED_LOCATION)
  list(GET Qt5Core_INCLUDE_DIRS 0 qt_headers)
  string(REGEX REPLACE "/$" "" qt_headers "${qt_headers}")
  # The tree's root, also where a build starts from a sub-folder (the fuzz build).
  get_filename_component(nuvora_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
  set(NUVORA_MOC "${CMAKE_BINARY_DIR}/moc-project-includes")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/moc-project-includes.in" "${NUVORA_MOC}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

function(_nuvora_common target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(NUVORA_MOC)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${NUVORA_MOC}")
  endif()
  if(NUVORA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
    _nuvora_unity_mocs(${target})
  endif()
endfunction()

# AUTOMOC compiles a target's moc output as one more file, mocs_compilation.cpp,
# which parses the target's headers and loads its precompiled header once
# again (most of the time for nothing: most test programs have no moc output).
# Named as a source of the target, it joins the last unity batch instead.
function(_nuvora_unity_mocs target)
  get_target_property(automoc ${target} AUTOMOC)
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(NOT automoc OR multi_config)
    return()
  endif()
  set(mocs "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp")
  set_source_files_properties("${mocs}" PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE "${mocs}")
endfunction()

# What test programs compile with beyond _nuvora_common: no optimisation (the
# code under test is the libraries', built optimised) and light debug
# information; larger unity batches, as a program's files share one set of names.
function(_nuvora_test_options target)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>
                         ${NUVORA_TEST_OPTIMIZATION} ${NUVORA_TEST_DEBUG_INFO})
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 24)
endfunction()

# A precompiled header costs as much to build as a unity batch, so every target
# of a kind reuses the one its kind's donor builds: "widgets" for libraries and
# plug-ins on Qt Widgets, "tests" for test programs. A precompiled header is
# only used with the flags it was built with (position-independent code kind,
# optimisation), hence a donor per kind, compiled like its users.
function(_nuvora_pch_donor kind)
  set(donor nuvora_pch_${kind})
  if(TARGET ${donor})
    return()
  endif()
  set(source "${CMAKE_BINARY_DIR}/${donor}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "int main() { return 0; }\n")
  if(kind STREQUAL "tests")
    add_executable(${donor} "${source}")
    _nuvora_test_options(${donor})
  else()
    add_library(${donor} OBJECT "${source}")
  endif()
  target_link_libraries(${donor} PRIVATE Qt5::Widgets)
  set_target_properties(${donor} PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/pch")
  target_precompile_headers(${donor} PRIVATE ${NUVORA_PCH_HEADERS} ${NUVORA_PCH_WIDGET_HEADERS})
endfunction()

function(_nuvora_pch target links)
  if(NOT "Qt5::Widgets" IN_LIST links AND NOT "oxcore" IN_LIST links)
    target_precompile_headers(${target} PRIVATE ${NUVORA_PCH_HEADERS})
    return()
  endif()
  _nuvora_pch_donor(widgets)
  target_precompile_headers(${target} REUSE_FROM nuvora_pch_widgets)
endfunction()

# nuvora_add_library(<name> [STATIC] SOURCES ... [LIBS ...] [INCLUDES ...] [NO_PCH])
# A shared library (static with STATIC) with <name>_export.h and an
# <NAME>_EXPORT macro; INCLUDES become public include folders.
function(nuvora_add_library name)
  cmake_parse_arguments(A "STATIC;NO_PCH" "" "SOURCES;LIBS;PRIVATE_LIBS;INCLUDES" ${ARGN})
  if(A_STATIC)
    add_library(${name} STATIC ${A_SOURCES})
  else()
    add_library(${name} SHARED ${A_SOURCES})
  endif()
  string(MAKE_C_IDENTIFIER ${name} identifier)
  string(TOUPPER ${identifier} upper)
  generate_export_header(${name} BASE_NAME ${identifier}
    EXPORT_FILE_NAME "${CMAKE_CURRENT_BINARY_DIR}/export/${name}_export.h")
  if(A_STATIC)
    target_compile_definitions(${name} PUBLIC ${upper}_STATIC_DEFINE)
  endif()
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_BINARY_DIR}/export")
  foreach(dir ${A_INCLUDES})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  endforeach()
  target_link_libraries(${name} PUBLIC ${A_LIBS} PRIVATE ${A_PRIVATE_LIBS})
  _nuvora_common(${name})
  if(NOT A_NO_PCH)
    _nuvora_pch(${name} "${A_LIBS};${A_PRIVATE_LIBS}")
  endif()
endfunction()

# nuvora_add_plugin(<name> SOURCES ... [LIBS ...] [DESTINATION dir])
# Builds <name>_obj, the plug-in's sources as an object library that its
# tests link, and the loadable module <name> in the staged plug-ins folder.
function(nuvora_add_plugin name)
  cmake_parse_arguments(A "" "DESTINATION" "SOURCES;LIBS" ${ARGN})
  if(NOT A_DESTINATION)
    set(A_DESTINATION "${NUVORA_STAGE_PLUGINS}")
  endif()
  add_library(${name}_obj OBJECT ${A_SOURCES})
  target_include_directories(${name}_obj PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name}_obj PUBLIC oxcore ${A_LIBS})
  _nuvora_common(${name}_obj)
  _nuvora_pch(${name}_obj "${A_LIBS};Qt5::Widgets")
  add_library(${name} MODULE $<TARGET_OBJECTS:${name}_obj>)
  target_link_libraries(${name} PRIVATE oxcore ${A_LIBS})
  # The module holds only <name>_obj's objects, mocs included: nothing to moc.
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${A_DESTINATION}" AUTOMOC OFF)
  if(A_DESTINATION STREQUAL NUVORA_STAGE_PLUGINS)
    set_property(GLOBAL APPEND PROPERTY NUVORA_STAGED_PLUGINS ${name})
  endif()
endfunction()

# nuvora_add_tool(<name> SOURCES ... [LIBS ...] [DESTINATION dir])
function(nuvora_add_tool name)
  cmake_parse_arguments(A "" "DESTINATION" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  _nuvora_common(${name})
  if(A_DESTINATION)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${A_DESTINATION}")
  endif()
endfunction()

# nuvora_add_test(<name> SOURCES ... [LIBS ...] [GL] [SERIAL] [LABEL label])
# A GoogleTest binary run through CTest, one CTest entry per test case; one
# binary per library or plug-in (and one more for what needs OpenGL), since
# linking is the dearest step of a build.
# Tests that need the application link nuvora_testsupport (a core
# application on a fresh data folder). Widgets run on the offscreen
# platform; GL tests need the X display that scripts/test provides. SERIAL
# tests (they check how quickly something answers) run alone; a LABEL lets
# `ctest -L label` run a program's tests by themselves.
function(nuvora_add_test name)
  cmake_parse_arguments(A "GL;SERIAL" "LABEL;RESOURCE_LOCK" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} Qt5::Test GTest::gmock GTest::gtest_main)
  _nuvora_common(${name})
  _nuvora_test_options(${name})
  if(NUVORA_SANITIZE MATCHES "thread")
    # What the thread sanitizer cannot see into (the file says why).
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/oxthreadsanitizer.cpp")
  endif()
  _nuvora_pch_donor(tests)
  target_precompile_headers(${name} REUSE_FROM nuvora_pch_tests)
  # Test files are unity-built like the libraries, so the helpers a test file
  # keeps to itself need names no other file of its program uses. GCC takes a
  # fixture of a file's anonymous namespace, included into the batch, for one
  # of a header's and warns; within one program that is harmless.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  if(A_GL)
    set(platform "xcb")
  else()
    set(platform "offscreen")
  endif()
  # One variable only: the property list cannot carry a list value. The
  # staged folders reach the tests as compile definitions (tests/support).
  if(A_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  if(A_LABEL)
    set(label LABELS ${A_LABEL})
  endif()
  # Tests of several programs that share one system-wide object never run at once.
  if(A_RESOURCE_LOCK)
    set(resource RESOURCE_LOCK ${A_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${platform}" TIMEOUT 300 ${serial} ${label} ${resource})
endfunction()

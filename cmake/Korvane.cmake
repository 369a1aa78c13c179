# How a Korvane library, program and test program are built.

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -fPIC)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share their cached objects and precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    # Qt Test would name the checkout's folders on every command line, for a feature that our tests do not use.
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
endif()

# Sets of precompiled headers, each compiled once and shared by every target that names it.
function(korvane_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK;OPTIONS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_compile_options(${name} PRIVATE ${arg_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers <QDateTime> <QDir> <QFile> <QHash> <QObject> <QSet> <QStringList> <QVariant>
    <algorithm> <functional> <map> <memory> <optional> <variant> <vector>)
set(widget_headers ${core_headers} <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFormLayout> <QGroupBox>
    <QHeaderView> <QLabel> <QLineEdit> <QListWidget> <QPainter> <QPlainTextEdit> <QPushButton> <QRadioButton>
    <QSpinBox> <QTabWidget> <QTableView> <QTimer> <QToolButton> <QTreeWidget> <QtEvents>)
korvane_precompile(pch_core HEADERS ${core_headers} LINK Qt6::Core)
korvane_precompile(pch_widgets HEADERS ${widget_headers} LINK Qt6::Widgets)
korvane_precompile(pch_tests HEADERS ${widget_headers} <QTest> <gtest/gtest.h>
    LINK Qt6::Widgets Qt6::Network Qt6::Test GTest::gtest OPTIONS -O0)

# korvane_library(NAME [NO_WIDGETS] LINK ...): every source in the current folder and below, except main.cpp.
function(korvane_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_WIDGETS" "" "LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    if(arg_NO_WIDGETS)
        target_precompile_headers(${name} REUSE_FROM pch_core)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
endfunction()

add_custom_target(programs)

# korvane_program(NAME MAIN LIBRARY...): a program that is delivered.
function(korvane_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(programs ${name})
endfunction()

include(GoogleTest)

# korvane_tests(FOLDER LIBRARY... [LAUNCHER COMMAND...] [PROPERTIES ...]): the test program test_FOLDER, from every
# source in tests/FOLDER, run by the launcher if one is given.
function(korvane_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LAUNCHER;PROPERTIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(test_${folder} ${sources})
    target_link_libraries(test_${folder} PRIVATE test_support test_main ${arg_UNPARSED_ARGUMENTS})
    target_compile_options(test_${folder} PRIVATE -O0)
    target_precompile_headers(test_${folder} REUSE_FROM pch_tests)
    set_target_properties(test_${folder} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests
        CROSSCOMPILING_EMULATOR "${arg_LAUNCHER}")
    gtest_discover_tests(test_${folder} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${folder} ${arg_PROPERTIES})
endfunction()

find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets LinguistTools)

pkg_check_modules(TREE_SITTER REQUIRED IMPORTED_TARGET tree-sitter)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)

if(PELIDOR_BUILD_TESTS OR PELIDOR_FUZZ)
    find_package(GTest REQUIRED)
endif()
if(PELIDOR_BUILD_BENCH AND NOT PELIDOR_FUZZ)
    find_package(benchmark REQUIRED)
endif()

# The Swift grammar is fetched by scripts/setup (npm pack, integrity-checked) into .cache/.
set(TREE_SITTER_SWIFT_VERSION 0.7.1)
set(TREE_SITTER_SWIFT_DIR ${CMAKE_SOURCE_DIR}/.cache/tree-sitter-swift-${TREE_SITTER_SWIFT_VERSION}
    CACHE PATH "Unpacked tree-sitter-swift package")
if(NOT EXISTS ${TREE_SITTER_SWIFT_DIR}/src/parser_abi14.c)
    message(FATAL_ERROR "tree-sitter-swift ${TREE_SITTER_SWIFT_VERSION} not found in "
                        "${TREE_SITTER_SWIFT_DIR}; run scripts/setup first")
endif()

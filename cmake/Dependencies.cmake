find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network LinguistTools)

pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
# Patterns from documents (tag elements, framework entities) are matched in linear time.
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)

if(PELIDOR_BUILD_TESTS OR PELIDOR_FUZZ)
    find_package(GTest REQUIRED)
endif()
if(PELIDOR_BUILD_BENCH AND NOT PELIDOR_FUZZ)
    find_package(benchmark REQUIRED)
endif()

# The tree-sitter runtime (C sources) and the Swift grammar are fetched by scripts/setup (npm pack,
# integrity-checked) into .cache/; both are compiled into Ordalis.
set(TREE_SITTER_VERSION 0.25.1)
set(TREE_SITTER_DIR ${CMAKE_SOURCE_DIR}/.cache/tree-sitter-${TREE_SITTER_VERSION}/vendor/tree-sitter/lib
    CACHE PATH "The C library of the unpacked tree-sitter package")
if(NOT EXISTS ${TREE_SITTER_DIR}/src/lib.c)
    message(FATAL_ERROR "tree-sitter ${TREE_SITTER_VERSION} not found in ${TREE_SITTER_DIR}; "
                        "run scripts/setup first")
endif()

set(TREE_SITTER_SWIFT_VERSION 0.7.1)
set(TREE_SITTER_SWIFT_DIR ${CMAKE_SOURCE_DIR}/.cache/tree-sitter-swift-${TREE_SITTER_SWIFT_VERSION}
    CACHE PATH "Unpacked tree-sitter-swift package")
if(NOT EXISTS ${TREE_SITTER_SWIFT_DIR}/src/parser_abi14.c)
    message(FATAL_ERROR "tree-sitter-swift ${TREE_SITTER_SWIFT_VERSION} not found in "
                        "${TREE_SITTER_SWIFT_DIR}; run scripts/setup first")
endif()

# Third-party code, never committed: SQLite's amalgamation (prepared by
# tools/setup.sh in a cache outside the tree) and GoogleTest from Debian's sources.
if(NOT VARNHOLD_DEPS_DIR OR NOT EXISTS ${VARNHOLD_DEPS_DIR}/sqlite3/sqlite3.c)
  message(FATAL_ERROR "SQLite amalgamation not found in VARNHOLD_DEPS_DIR='${VARNHOLD_DEPS_DIR}'; run tools/setup.sh")
endif()

add_library(sqlite3 STATIC ${VARNHOLD_DEPS_DIR}/sqlite3/sqlite3.c)
target_include_directories(sqlite3 SYSTEM PUBLIC ${VARNHOLD_DEPS_DIR}/sqlite3)
target_compile_definitions(sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(sqlite3 PRIVATE -w)

if(VARNHOLD_BUILD_TESTS)
  set(VARNHOLD_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${VARNHOLD_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/_deps/googletest EXCLUDE_FROM_ALL)
  foreach(t gtest gtest_main gmock gmock_main)
    if(TARGET ${t})
      target_compile_options(${t} PRIVATE -w)
    endif()
  endforeach()
endif()

# What keeps a build cheap: a compiler cache, unity batches and precompiled
# headers. None of them changes what is built. (The link stays with the
# binutils linker: Debian's MinGW-w64 GCC runs it whatever -fuse-ld says.)
#
# Nearly all of a translation unit's compile time goes to the headers it
# includes (windows.h, the C++ library and the class library's afx*.h come to
# some 130,000-240,000 preprocessed lines under a few hundred lines of code),
# so the sources of a target are compiled in batches that include several of
# them at once, and the headers every unit includes are precompiled once.
#
#   CMAKE_UNITY_BUILD        ON: compile in unity batches (default); OFF: every
#                            source on its own (cmake/IncludeCheck.cmake checks
#                            the batched sources on their own more cheaply)
#   VARNHOLD_UNITY_BATCH     sources per batch (default 12)
#   CMAKE_DISABLE_PRECOMPILE_HEADERS   ON: no precompiled headers
#   VARNHOLD_CCACHE_DIR      the compiler cache folder (tools/build.sh names
#                            it); empty: no compiler cache
#
# The batches are written by this file rather than by CMake's own unity build:
# CMake's batches include their sources by absolute path, so a clone of the
# same commit in another folder would compile different text and miss the
# compiler cache; these include them relative to the batch.

option(CMAKE_UNITY_BUILD "Compile the project's sources in unity batches" ON)
set(VARNHOLD_UNITY_BATCH 12 CACHE STRING "Sources per unity batch")
set(VARNHOLD_UNITY ${CMAKE_UNITY_BUILD})
# CMake's own unity build stays off for every target: the batches are ours.
set(CMAKE_UNITY_BUILD OFF)

# --- Compiler cache -------------------------------------------------------
set(VARNHOLD_CCACHE_DIR "" CACHE PATH "Compiler cache folder (empty: no compiler cache)")
find_program(VARNHOLD_CCACHE ccache)
if(VARNHOLD_CCACHE_DIR AND VARNHOLD_CCACHE)
  # Paths below the checkout are hashed relative to it and the build folder is
  # left out of the hash, so that a clone of the same commit elsewhere hits;
  # precompiled headers are cached too (their sloppiness settings).
  set(launcher ${CMAKE_BINARY_DIR}/ccache-launch.sh)
  file(CONFIGURE OUTPUT ${launcher} @ONLY CONTENT [=[
#!/bin/sh
# Written by cmake/BuildSpeed.cmake: the compiler cache's settings for this tree.
export CCACHE_DIR='@VARNHOLD_CCACHE_DIR@'
export CCACHE_BASEDIR='@CMAKE_SOURCE_DIR@'
export CCACHE_NOHASHDIR=1
# Depend mode takes the includes from the compiler's dependency file instead of
# running the preprocessor once more on a miss; the inode cache hashes each
# precompiled header (some 200 MB) once instead of on every compile.
export CCACHE_DEPEND=1
export CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
exec '@VARNHOLD_CCACHE@' "$@"
]=])
  file(CHMOD ${launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
       WORLD_READ WORLD_EXECUTE)
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

# --- Precompiled headers --------------------------------------------------
# Two sets: the product's (Windows, the C runtime, the C++ library and the
# class library), precompiled in `mfc` and used by every C++ target on it, and
# the tests' (the same with GoogleTest and the CString printers), precompiled
# in `test_support` and used by the test programs and the benchmarks. The
# component library's own headers stay out: they are a small share of the
# text, and a missing include of one must still fail the include check.
set(VARNHOLD_PCH_PRODUCT
  <windows.h> <commctrl.h> <commdlg.h> <shellapi.h> <shlobj.h> <shlwapi.h> <oleacc.h> <richedit.h>
  <uxtheme.h> <gdiplus.h>
  <cstdio> <cstdlib> <cstring> <cstdint> <cmath> <cwchar> <climits>
  <algorithm> <vector> <string> <memory> <map> <set> <functional> <utility> <atomic> <mutex>
  <afxwin.h> <afxtempl.h> <afxcmn.h> <afxext.h> <afxdlgs.h> <afxole.h>)
set(VARNHOLD_PCH_TESTS ${VARNHOLD_PCH_PRODUCT} <gtest/gtest.h> <gmock/gmock.h> [["CStringPrinter.h"]])

# Every project target below `dir` (recursively), into `out`.
function(varnhold_collect_targets dir out)
  get_property(ts DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(s ${subs})
    varnhold_collect_targets(${s} more)
    list(APPEND ts ${more})
  endforeach()
  set(${out} ${ts} PARENT_SCOPE)
endfunction()

# Whether `target` links `lib`, directly or through the project's libraries.
function(varnhold_links target lib out)
  set(seen "")
  set(todo ${target})
  set(found FALSE)
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    if(t STREQUAL lib)
      set(found TRUE)
      break()
    endif()
    get_target_property(libs ${t} LINK_LIBRARIES)
    if(libs)
      list(APPEND todo ${libs})
    endif()
    get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
    if(ilibs)
      list(APPEND todo ${ilibs})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The C++ sources of `target` that may go into a batch: files of the source
# tree without compile settings of their own.
function(varnhold_batchable target out)
  get_target_property(srcs ${target} SOURCES)
  get_target_property(tdir ${target} SOURCE_DIR)
  set(result "")
  foreach(s ${srcs})
    if(s MATCHES "^\\$<" OR NOT s MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${tdir})
    # A source two targets of one folder share was batched for the first.
    get_property(batched GLOBAL PROPERTY VARNHOLD_BATCHED_SOURCES)
    if(abs IN_LIST batched)
      list(APPEND result ${abs})
      continue()
    endif()
    set(own FALSE)
    foreach(p COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES SKIP_UNITY_BUILD_INCLUSION
              HEADER_FILE_ONLY GENERATED)
      get_source_file_property(v ${abs} TARGET_DIRECTORY ${target} ${p})
      if(v)
        set(own TRUE)
      endif()
    endforeach()
    if(NOT own)
      list(APPEND result ${abs})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Replaces the compiled sources of `target` by batches of VARNHOLD_UNITY_BATCH
# sources of one folder each (a folder's files in name order, so that a new
# file moves only the batches of its own folder). A source that would sit
# alone stays as it is, unless another target of its folder batched it. The
# batches live in <build>/unity/<target>/.
function(varnhold_unity_batches target)
  varnhold_batchable(${target} srcs)
  list(REMOVE_DUPLICATES srcs)
  set(folders "")
  foreach(s ${srcs})
    get_filename_component(d ${s} DIRECTORY)
    list(APPEND folders ${d})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(udir ${CMAKE_BINARY_DIR}/unity/${target})
  foreach(d ${folders})
    set(group "")
    foreach(s ${srcs})
      get_filename_component(sd ${s} DIRECTORY)
      if(sd STREQUAL d)
        list(APPEND group ${s})
      endif()
    endforeach()
    list(SORT group)
    list(LENGTH group n)
    get_property(batched GLOBAL PROPERTY VARNHOLD_BATCHED_SOURCES)
    if(n LESS 2 AND NOT group IN_LIST batched)
      continue()
    endif()
    file(RELATIVE_PATH tag ${CMAKE_SOURCE_DIR} ${d})
    string(REGEX REPLACE "[^A-Za-z0-9]" "_" tag "${tag}")
    math(EXPR batches "(${n} + ${VARNHOLD_UNITY_BATCH} - 1) / ${VARNHOLD_UNITY_BATCH}")
    # Spread the sources evenly over the batches.
    math(EXPR per "(${n} + ${batches} - 1) / ${batches}")
    list(GET group -1 last)
    set(b 0)
    set(text "")
    set(members "")
    foreach(s ${group})
      file(RELATIVE_PATH rel ${udir} ${s})
      string(APPEND text "#include \"${rel}\"\n")
      list(APPEND members ${s})
      list(LENGTH members m)
      if(m EQUAL per OR s STREQUAL last)
        set(batch ${udir}/${tag}_${b}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT
             "// A unity batch of ${target}, written by cmake/BuildSpeed.cmake.\n${text}" @ONLY)
        target_sources(${target} PRIVATE ${batch})
        set_source_files_properties(${members} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
        set_property(GLOBAL APPEND PROPERTY VARNHOLD_BATCHED_SOURCES ${members})
        # What the include check compiles on its own (cmake/IncludeCheck.cmake).
        set_property(TARGET ${target} APPEND PROPERTY VARNHOLD_BATCH_MEMBERS ${members})
        math(EXPR b "${b} + 1")
        set(text "")
        set(members "")
      endif()
    endforeach()
  endforeach()
endfunction()

# Applied once every target exists (the end of the top CMakeLists.txt): batches
# for the project's C++ targets, and each its precompiled headers; with
# VARNHOLD_INCLUDE_CHECK, the check of the batched sources of every target but
# the tests' (the 32-bit flavour CI checks builds no tests).
function(varnhold_speed_up_targets)
  varnhold_collect_targets(${CMAKE_SOURCE_DIR} all)
  set(check_targets "")
  set(check_pch_targets "")
  set(pch_ok FALSE)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    set(pch_ok TRUE)
    target_precompile_headers(mfc PRIVATE ${VARNHOLD_PCH_PRODUCT})
    if(TARGET test_support)
      target_precompile_headers(test_support PRIVATE ${VARNHOLD_PCH_TESTS})
    endif()
  endif()
  foreach(t ${all})
    get_target_property(type ${t} TYPE)
    get_target_property(tdir ${t} SOURCE_DIR)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR NOT tdir MATCHES "^${CMAKE_SOURCE_DIR}")
      continue()
    endif()
    if(VARNHOLD_UNITY)
      varnhold_unity_batches(${t})
    endif()
    varnhold_links(${t} test_support uses_tests)
    varnhold_links(${t} mfc uses_mfc)
    if(pch_ok AND NOT t STREQUAL "mfc" AND NOT t STREQUAL "test_support")
      if(uses_tests)
        set_target_properties(${t} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM test_support)
      elseif(uses_mfc)
        set_target_properties(${t} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM mfc)
      endif()
    endif()
    if(NOT uses_tests)
      list(APPEND check_targets ${t})
      if(pch_ok AND uses_mfc)
        list(APPEND check_pch_targets ${t})
      endif()
    endif()
  endforeach()
  if(VARNHOLD_INCLUDE_CHECK)
    varnhold_include_check("${check_targets}" "${check_pch_targets}")
  endif()
endfunction()

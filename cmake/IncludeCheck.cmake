# The include check: every source that a unity batch compiles is compiled once
# more on its own, syntax only, so that a source that forgets an include fails
# here instead of borrowing the include of the source before it in its batch.
# (A source that no batch takes is compiled on its own by the build itself.)
#
#   VARNHOLD_INCLUDE_CHECK   ON: the build's `all` runs the check (CI turns it
#                            on for the 32-bit flavour); default OFF
#
# The check runs clang's front end with GCC's own C++ library headers and the
# MinGW-w64 headers of the flavour, so a source sees the same headers as in
# the build; it force-includes the same precompiled header set as the build
# (cmake/BuildSpeed.cmake), precompiled once by clang. Why clang: GCC loads a
# precompiled header of Windows and the class library whole into every unit
# and instantiates what its inline functions use, some 3 s a unit before the
# source's own lines; clang reads what a unit touches, under 1 s a unit.
# Each source leaves a stamp (and a dependency file) below
# <build>/include-check, so a rebuild checks only what changed.

option(VARNHOLD_INCLUDE_CHECK "Compile every batched source on its own, syntax only" OFF)

if(VARNHOLD_INCLUDE_CHECK)
  find_program(VARNHOLD_CLANGXX NAMES clang++ clang++-14)
  if(NOT VARNHOLD_CLANGXX)
    message(FATAL_ERROR "VARNHOLD_INCLUDE_CHECK needs clang++ (tools/setup.sh installs it)")
  endif()
endif()

# clang's options common to every checked unit: the flavour's target, GCC's C++
# library headers in GCC's order (clang finds the MinGW-w64 headers of the
# target by itself, and uses its own compiler headers), the language level and
# the build's flags (so that the same macros hold). Warnings are the build's
# business; the check reports errors only.
function(varnhold_include_check_options out)
  set(opts --target=${VARNHOLD_TRIPLE} -nostdinc++)
  foreach(d ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    if(d MATCHES "/c\\+\\+")
      list(APPEND opts -isystem ${d})
    endif()
  endforeach()
  if(CMAKE_CXX_EXTENSIONS)
    list(APPEND opts -std=gnu++${CMAKE_CXX_STANDARD})
  else()
    list(APPEND opts -std=c++${CMAKE_CXX_STANDARD})
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  list(APPEND opts ${flags} -w)
  set(${out} ${opts} PARENT_SCOPE)
endfunction()

# The include folders and definitions `target` compiles with (its own and
# those its libraries give it), as clang options: two generator expressions,
# into `incs_out` and `defs_out`, each to be passed quoted (as one argument
# that COMMAND_EXPAND_LISTS splits once it is evaluated).
function(varnhold_include_check_target_options target incs_out defs_out)
  set(incs "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  set(defs "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  set(${incs_out} "$<$<BOOL:${incs}>:-I$<JOIN:${incs},;-I>>" PARENT_SCOPE)
  set(${defs_out} "$<$<BOOL:${defs}>:-D$<JOIN:${defs},;-D>>" PARENT_SCOPE)
endfunction()

# The product's precompiled header set (VARNHOLD_PCH_PRODUCT) precompiled by
# clang with the options of `mfc`, whose precompiled header the build shares;
# its path into `out`.
function(varnhold_include_check_pch out)
  set(dir ${CMAKE_BINARY_DIR}/include-check)
  set(header ${dir}/product_pch.hxx)
  set(text "// The product's precompiled header set, written by cmake/IncludeCheck.cmake.\n")
  foreach(h ${VARNHOLD_PCH_PRODUCT})
    string(APPEND text "#include ${h}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${header} CONTENT "${text}" @ONLY)
  varnhold_include_check_options(opts)
  varnhold_include_check_target_options(mfc incs defs)
  set(pch ${dir}/product.pch)
  add_custom_command(OUTPUT ${pch}
    COMMAND ${VARNHOLD_CLANGXX} ${opts} "${incs}" "${defs}" -x c++-header ${header} -o ${pch} -MD -MF ${pch}.d -MT ${pch}
    DEPENDS ${header} DEPFILE ${pch}.d
    COMMENT "Include check: precompiling the product's header set"
    COMMAND_EXPAND_LISTS VERBATIM)
  set(${out} ${pch} PARENT_SCOPE)
endfunction()

# Adds the check of every batched source of `targets` (each with the options of
# the target that batched it) to the target `include_check`, part of `all`.
# `pch_targets` are those that compile with the product's precompiled headers.
function(varnhold_include_check targets pch_targets)
  varnhold_include_check_options(opts)
  set(pch "")
  if(pch_targets)
    varnhold_include_check_pch(pch)
  endif()
  set(stamps "")
  foreach(t ${targets})
    get_target_property(members ${t} VARNHOLD_BATCH_MEMBERS)
    if(NOT members)
      continue()
    endif()
    varnhold_include_check_target_options(${t} incs defs)
    set(use_pch "")
    set(pch_dep "")
    if(t IN_LIST pch_targets)
      set(use_pch -include-pch ${pch})
      set(pch_dep ${pch})
    endif()
    foreach(s ${members})
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${s})
      set(stamp ${CMAKE_BINARY_DIR}/include-check/${rel}.ok)
      get_filename_component(stamp_dir ${stamp} DIRECTORY)
      file(MAKE_DIRECTORY ${stamp_dir})
      add_custom_command(OUTPUT ${stamp}
        COMMAND ${VARNHOLD_CLANGXX} ${opts} "${incs}" "${defs}" ${use_pch} -fsyntax-only ${s} -MD -MF ${stamp}.d -MT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${s} ${pch_dep} DEPFILE ${stamp}.d
        COMMENT "Include check ${rel}"
        COMMAND_EXPAND_LISTS VERBATIM)
      list(APPEND stamps ${stamp})
    endforeach()
  endforeach()
  list(LENGTH stamps n)
  message(STATUS "Include check: ${n} batched sources, each compiled on its own (syntax only)")
  add_custom_target(include_check ALL DEPENDS ${stamps})
endfunction()

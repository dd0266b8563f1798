# Target helpers. Sources are found by glob so that adding a file to a folder
# adds it to that folder's library; re-globbing happens on every build.
#
# The tree is layered (README.md, "How the tree is layered"): mfc at the
# bottom, the component library qel on it, the console and the installer on
# top. Each library publishes only its own folders as include folders, so a
# target sees the headers of the layers it links and no others; the compiler
# enforces the layering, and tools/check-layers.sh reports a crossing include
# by file and line before any build.

# Windows libraries every program of the project may call into (linked after
# mfc, the lowest layer).
set(VARNHOLD_SYSTEM_LIBS
  comctl32 comdlg32 gdi32 gdiplus msimg32 uxtheme dwmapi ole32 oleaut32 oleacc uuid
  shell32 shlwapi advapi32 user32 kernel32 winmm ws2_32 iphlpapi wininet urlmon version
  imm32 winspool bcrypt)

# varnhold_library(<name> FOLDERS <folder>... [INCLUDES <folder>...] [EXCLUDE <file>...])
# One static library of every source below the folders (paths relative to the
# source root). The folders, and the further INCLUDES folders, are its public
# include folders: a header is included by its bare name.
function(varnhold_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;INCLUDES;EXCLUDE" ${ARGN})
  set(srcs "")
  set(dirs "")
  foreach(d ${ARG_FOLDERS})
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${d})
      message(FATAL_ERROR "varnhold_library(${name}): folder ${d} does not exist")
    endif()
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp ${CMAKE_SOURCE_DIR}/${d}/*.c)
    list(APPEND srcs ${s})
    list(APPEND dirs ${CMAKE_SOURCE_DIR}/${d})
  endforeach()
  foreach(x ${ARG_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${x})
  endforeach()
  foreach(d ${ARG_INCLUDES})
    list(APPEND dirs ${CMAKE_SOURCE_DIR}/${d})
  endforeach()
  if(NOT srcs)
    message(FATAL_ERROR "varnhold_library(${name}): no sources in ${ARG_FOLDERS}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${dirs})
endfunction()

# Target helpers. Sources are found by glob so that adding a file to a folder
# adds it to that folder's library; re-globbing happens on every build.

# Every header folder of the project, so that a class's header is included by
# its own name from anywhere (one class per header, names are unique).
add_library(varnhold_includes INTERFACE)
target_include_directories(varnhold_includes INTERFACE
  ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/mfc
  ${CMAKE_SOURCE_DIR}/qel/foundation ${CMAKE_SOURCE_DIR}/qel/visualmanager
  ${CMAKE_SOURCE_DIR}/qel/controls ${CMAKE_SOURCE_DIR}/qel/graphics
  ${CMAKE_SOURCE_DIR}/qel/gauges ${CMAKE_SOURCE_DIR}/qel/designer
  ${CMAKE_SOURCE_DIR}/qel/frames ${CMAKE_SOURCE_DIR}/qel/toolbars
  ${CMAKE_SOURCE_DIR}/qel/panes ${CMAKE_SOURCE_DIR}/qel/grid
  ${CMAKE_SOURCE_DIR}/qel/ribbon ${CMAKE_SOURCE_DIR}/qel/planner
  ${CMAKE_SOURCE_DIR}/qel/charts ${CMAKE_SOURCE_DIR}/qel/themes
  ${CMAKE_SOURCE_DIR}/resources
  ${CMAKE_SOURCE_DIR}/console
  ${CMAKE_SOURCE_DIR}/installer)

# Windows libraries every program of the project may call into.
set(VARNHOLD_SYSTEM_LIBS
  comctl32 comdlg32 gdi32 gdiplus msimg32 uxtheme dwmapi ole32 oleaut32 oleacc uuid
  shell32 shlwapi advapi32 user32 kernel32 winmm ws2_32 iphlpapi wininet urlmon version
  imm32 winspool)

set(VARNHOLD_LIBRARIES "" CACHE INTERNAL "")

# varnhold_library(<name> <folder> [EXCLUDE files...])
function(varnhold_library name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  foreach(x ${ARG_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${x})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC varnhold_includes)
    set(VARNHOLD_LIBRARIES ${VARNHOLD_LIBRARIES} ${name} CACHE INTERNAL "")
  endif()
endfunction()

# Links a program against the project's libraries. The subsystems call into one
# another in both directions, so the archives are searched as one group.
function(varnhold_link target)
  set(libs ${VARNHOLD_LIBRARIES})
  list(JOIN libs "," libcsv)
  if(libs)
    target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${libcsv},sqlite3>")
  else()
    target_link_libraries(${target} PRIVATE sqlite3)
  endif()
  target_link_libraries(${target} PRIVATE varnhold_includes ${VARNHOLD_SYSTEM_LIBS})
endfunction()

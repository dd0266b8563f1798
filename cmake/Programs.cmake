# The two deliverables. Each is its WinMain unit plus its resources, linked
# against its top layer; they appear once their entry units exist.
if(EXISTS ${CMAKE_SOURCE_DIR}/console/varnhold_main.cpp)
  # The console is drawn with the component library: its glyphs, icons and
  # strings are linked in beside the console's own resources.
  add_executable(varnhold WIN32 console/varnhold_main.cpp $<TARGET_OBJECTS:varnhold_resources>
                 $<TARGET_OBJECTS:qel_resources>)
  target_link_libraries(varnhold PRIVATE console)
  target_compile_definitions(varnhold PRIVATE VARNHOLD_UPDATE_SERVER="${VARNHOLD_UPDATE_SERVER}")
  # The class library's entry point is wWinMain.
  target_link_options(varnhold PRIVATE -municode)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/installer/dunvex_main.cpp)
  # The installer is a plain dialog program: it shares no code with the console.
  add_executable(dunvex WIN32 installer/dunvex_main.cpp $<TARGET_OBJECTS:dunvex_resources>)
  target_link_libraries(dunvex PRIVATE installer)
  target_link_options(dunvex PRIVATE -municode)
endif()

# DLLs bound at their first call instead of at process start. Each one here
# serves only work that comes after the console's window shows (the update
# download, the TCP table of the connection list and the resets, accessibility
# answers, menu sounds, the file, colour and print dialogs, the update's hash),
# yet loading and initialising it, with the DLLs it pulls in, came before the
# first line of the program ran. A delay-import library per DLL, made here
# from cmake/delayload/<dll>.def (the functions the tree calls, with their
# 32-bit argument sizes), is linked before the ordinary import libraries, so
# those functions resolve to it and the loader binds the DLL at the first call
# (libdelayimp). A function a def file does not list still comes from the
# ordinary import library and binds at start: add it to the def file.
set(VARNHOLD_DELAYED_DLLS urlmon iphlpapi oleacc winmm comdlg32 bcrypt)

if(NOT CMAKE_DLLTOOL)
  find_program(CMAKE_DLLTOOL ${VARNHOLD_TRIPLE}-dlltool REQUIRED)
endif()

set(VARNHOLD_DELAY_LIBS "")
set(delay_dir ${CMAKE_BINARY_DIR}/delayload)
file(MAKE_DIRECTORY ${delay_dir})
foreach(dll ${VARNHOLD_DELAYED_DLLS})
  set(def ${CMAKE_SOURCE_DIR}/cmake/delayload/${dll}.def)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
  file(READ ${def} exports)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    # x64 has one calling convention: its names carry no argument sizes.
    string(REGEX REPLACE "@[0-9]+" "" exports "${exports}")
    set(kill_at "")
  else()
    # The 32-bit library keeps the decorated names the compiler asks for; the
    # DLL exports them undecorated.
    set(kill_at --kill-at)
  endif()
  file(WRITE ${delay_dir}/${dll}.def "${exports}")
  set(lib ${delay_dir}/lib${dll}-delayed.a)
  execute_process(
    COMMAND ${CMAKE_DLLTOOL} --input-def ${delay_dir}/${dll}.def --dllname ${dll}.dll ${kill_at}
            --output-delaylib ${lib}
    RESULT_VARIABLE failed ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "delay-import library of ${dll}.dll: ${error}")
  endif()
  list(APPEND VARNHOLD_DELAY_LIBS ${lib})
endforeach()
# The helper that binds a delayed DLL at its first call.
list(APPEND VARNHOLD_DELAY_LIBS delayimp)

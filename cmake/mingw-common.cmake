# Shared part of the MinGW-w64 toolchain files: compilers, resource compiler,
# search roots, and the Wine emulator that runs cross-built test programs.
set(CMAKE_C_COMPILER   ${VARNHOLD_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VARNHOLD_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${VARNHOLD_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VARNHOLD_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Test programs run under Wine; the test script sets WINEPREFIX and DISPLAY.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/wine)

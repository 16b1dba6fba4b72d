# Cross-compiling for 64-bit Windows with MinGW-w64 (posix threads), against the libraries in the prefix
# named by CORVANTA_WIN64_PREFIX (scripts/build-windows makes it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CORVANTA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CORVANTA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CORVANTA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${CORVANTA_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${CORVANTA_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${CORVANTA_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# The environment carries the prefix into CMake's own test builds, which read this file again.
if(DEFINED ENV{CORVANTA_WIN64_PREFIX})
  set(CORVANTA_WIN64_PREFIX $ENV{CORVANTA_WIN64_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${CORVANTA_MINGW_TRIPLE} ${CORVANTA_WIN64_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the prefix's own .pc files, and static links need their private libraries too.
if(CORVANTA_WIN64_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${CORVANTA_WIN64_PREFIX}/lib/pkgconfig:${CORVANTA_WIN64_PREFIX}/share/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
endif()
set(PKG_CONFIG_ARGN --static)

# One .exe with no runtime DLLs beside it: libgcc, libstdc++ and winpthread are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(CORVANTA_WINE NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(CORVANTA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CORVANTA_WINE})
endif()

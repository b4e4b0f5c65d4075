# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads, for std::thread).
# MARROWICK_WIN_DEPS names the prefix holding the static libraries built by scripts/windows.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT MARROWICK_WIN_DEPS AND DEFINED ENV{MARROWICK_WIN_DEPS})
  set(MARROWICK_WIN_DEPS $ENV{MARROWICK_WIN_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${MARROWICK_WIN_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static zlib: its import library would make the programs need zlib1.dll. (The prefix holds
# only static archives.)
set(ZLIB_USE_STATIC_LIBS ON)

# Each program is one .exe that imports only system DLLs, without symbols (a fifth the size).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -s")

# Test binaries (and GoogleTest's discovery of their cases) run under wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

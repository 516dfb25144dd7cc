# Builds for 64-bit ARM Linux with Debian's cross compiler, against the system root that `scripts/setup --arm64`
# unpacks, and runs the programs it builds (test discovery, the tests themselves) under qemu-user.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(BRASSWAKE_ARM64_ROOT ${CMAKE_CURRENT_LIST_DIR}/../build/sysroot-arm64 CACHE PATH "The ARM system root")
cmake_path(NORMAL_PATH BRASSWAKE_ARM64_ROOT)
if(NOT EXISTS ${BRASSWAKE_ARM64_ROOT}/packages)
    message(FATAL_ERROR "There is no ARM system root in ${BRASSWAKE_ARM64_ROOT}; run scripts/setup --arm64.")
endif()
set(CMAKE_SYSROOT ${BRASSWAKE_ARM64_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the root's own descriptions and puts the root before the paths they give.
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${BRASSWAKE_ARM64_ROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${BRASSWAKE_ARM64_ROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${BRASSWAKE_ARM64_ROOT}/usr/share/pkgconfig)

# The emulator looks in the root first for the loader and the libraries.
find_program(BRASSWAKE_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BRASSWAKE_QEMU} -L ${BRASSWAKE_ARM64_ROOT})

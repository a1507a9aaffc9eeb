# 32-bit ARM (ARMv7, hard float), as in many lower-priced Android phones:
# char is unsigned, long and size_t are 32 bits.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(TARVELLE_CROSS_TRIPLE arm-linux-gnueabihf)
set(TARVELLE_CROSS_QEMU qemu-arm-static)
# Mesa's llvmpipe draws nothing here under qemu-user: its JIT sizes up the
# processor from /proc/cpuinfo, which qemu shows as the build machine's.
# softpipe, Mesa's other software driver for the target, needs no JIT.
set(TARVELLE_CROSS_QEMU_ARGS -E GALLIUM_DRIVER=softpipe)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake)
# GCC notes where the passing of some arguments changed in GCC 7.1: a
# matter only when mixing with code built before it, which nothing here is.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

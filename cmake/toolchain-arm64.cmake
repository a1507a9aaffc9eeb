# 64-bit ARM (AArch64), the Android build's main target: char is unsigned.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TARVELLE_CROSS_TRIPLE aarch64-linux-gnu)
set(TARVELLE_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake)

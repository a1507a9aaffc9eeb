# What Debian's cross tool chains share, included by toolchain-<arch>.cmake
# after it names the target (CMAKE_SYSTEM_PROCESSOR, TARVELLE_CROSS_TRIPLE,
# TARVELLE_CROSS_QEMU and its TARVELLE_CROSS_QEMU_ARGS). scripts/cross installs the tool chain, the target's
# multiarch libraries and qemu, and configures with these files.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${TARVELLE_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${TARVELLE_CROSS_TRIPLE}-g++)
# Libraries and their CMake packages from /usr/lib/<triple>; the headers
# are shared in /usr/include.
set(CMAKE_LIBRARY_ARCHITECTURE ${TARVELLE_CROSS_TRIPLE})
# ctest runs the target's programs (tests and test discovery) through qemu,
# so no binfmt registration is needed.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/${TARVELLE_CROSS_QEMU} ${TARVELLE_CROSS_QEMU_ARGS})
# Only the target's .pc files: the build machine's would hand out its own
# libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${TARVELLE_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Every outside library the engine, the game and their tests use, found once,
# as imported targets. The art pack's own (cairo, lame) are found in tools/,
# Google Benchmark in bench/.
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json 3 REQUIRED)  # the desktop driver's dumps
find_package(Fontconfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET egl glesv2)
find_package(Threads REQUIRED)

# A cross build (scripts/cross) has no Java VM of its target to load the
# game library into: the host test and the JNI bridge stay native.
if(NOT CMAKE_CROSSCOMPILING)
  if(NOT JAVA_HOME AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
    set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
  endif()
  find_package(Java 17 COMPONENTS Development)
  find_package(JNI COMPONENTS JVM)
endif()

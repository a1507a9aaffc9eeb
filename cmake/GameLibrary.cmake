# The engine, the game, and the game library the host activity loads: the
# engine and the game in one.
add_subdirectory(engine)
add_subdirectory(game)

add_library(tarvelle_lib SHARED cmake/empty.cpp)
set_target_properties(tarvelle_lib PROPERTIES OUTPUT_NAME tarvelle)
# eng_core bundles the device-free modules: each of its archives by name.
get_target_property(core_modules eng_core INTERFACE_LINK_LIBRARIES)
set(tarvelle_modules tarvelle_game tarvelle_game_screens tarvelle_game_activities tarvelle_game_app
  eng_host eng_platform eng_gles eng_ttf eng_mixer eng_assets_sdl ${core_modules})
target_link_libraries(tarvelle_lib PUBLIC ${tarvelle_modules})
# Every object goes in, also those nothing in the library calls (JNI
# exports): the modules' objects are the library's own, once each however
# often the archives come up in the link line.
foreach(m IN LISTS tarvelle_modules)
  target_sources(tarvelle_lib PRIVATE $<TARGET_OBJECTS:${m}>)
endforeach()

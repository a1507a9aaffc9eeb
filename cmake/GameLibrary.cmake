# The engine, the game, and the game library the host activity loads: the
# engine and the game in one.
add_subdirectory(engine)
add_subdirectory(game)

add_library(tarvelle_lib SHARED cmake/empty.cpp)
set_target_properties(tarvelle_lib PROPERTIES OUTPUT_NAME tarvelle)
set(tarvelle_modules tarvelle_game tarvelle_game_screens tarvelle_game_activities tarvelle_game_app eng_host eng_platform eng_gles eng_ttf eng_mixer eng_assets_sdl eng_core)
target_link_libraries(tarvelle_lib PUBLIC ${tarvelle_modules})
foreach(m IN LISTS tarvelle_modules)
  # every object goes in, also those nothing in the library calls (JNI exports)
  set_property(TARGET tarvelle_lib PROPERTY LINK_LIBRARY_OVERRIDE_${m} WHOLE_ARCHIVE)
endforeach()

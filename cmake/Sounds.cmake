# Each recipe in assets/sounds becomes one clip for every variant. Only the recipes that changed are baked again.
find_program(SOX sox REQUIRED)

set(bake_sound ${PROJECT_SOURCE_DIR}/tools/bake/sounds/bake-sound)
file(GLOB recipes CONFIGURE_DEPENDS assets/sounds/*.recipe)
foreach(recipe IN LISTS recipes)
    get_filename_component(name ${recipe} NAME_WE)
    add_custom_command(
        OUTPUT ${BUILT_ASSETS}/sounds/${name}-1.wav
        COMMAND ${bake_sound} ${recipe} ${BUILT_ASSETS}/sounds
        DEPENDS ${recipe} ${bake_sound}
        COMMENT "Baking the sound ${name}")
    list(APPEND baked_sounds ${BUILT_ASSETS}/sounds/${name}-1.wav)
endforeach()
add_custom_target(sounds DEPENDS ${baked_sounds})
add_dependencies(assets sounds)

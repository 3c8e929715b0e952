# Bakes assets/art and the font into sheets. The tool itself finds out what has changed.
file(GLOB bake_sources CONFIGURE_DEPENDS tools/bake/art/*.cpp)
add_executable(bake-art ${bake_sources})
target_include_directories(bake-art PRIVATE src)
target_link_libraries(bake-art PRIVATE fmt::fmt nlohmann_json::nlohmann_json PkgConfig::FreeType PkgConfig::Stb
    PkgConfig::Deflate)
# It works through millions of texels, so it is fast in every preset.
target_compile_options(bake-art PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_options(bake-art PRIVATE -fno-sanitize=all)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(FONT LeagueSpartan-ExtraBold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(FONT_LICENCE copyright PATHS /usr/share/doc/fonts-league-spartan NO_DEFAULT_PATH REQUIRED)
configure_file(${FONT_LICENCE} ${BUILT_ASSETS}/art/font-licence.txt COPYONLY)

# The target `name` bakes the drawings under `source` into `assets`/art.
function(gunwale_art name source assets)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${source}/*.svg)
    # Renaming or deleting a drawing touches no file, but it changes this list.
    set(listing ${CMAKE_BINARY_DIR}/${name}-drawings.txt)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${drawings}")
    add_custom_command(
        OUTPUT ${assets}/art/sheets.json
        COMMAND bake-art ${source} ${FONT} ${CMAKE_BINARY_DIR}/${name}-cache ${assets}/art
        DEPENDS bake-art ${drawings} ${listing} ${FONT}
        COMMENT "Baking ${source}")
    add_custom_target(${name} DEPENDS ${assets}/art/sheets.json)
endfunction()

gunwale_art(art ${PROJECT_SOURCE_DIR}/assets/art ${BUILT_ASSETS})
add_dependencies(assets art)

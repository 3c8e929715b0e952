# The game's executable, its icon, and how both are installed.
add_executable(gunwale src/app/main.cpp src/app/Refusal.cpp)
target_link_libraries(gunwale PRIVATE content platform)
add_dependencies(gunwale assets)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon ${PROJECT_SOURCE_DIR}/assets/art/brand/icon.svg)
add_custom_command(
    OUTPUT ${BUILT_ASSETS}/icon.png
    COMMAND ${RSVG_CONVERT} --width 256 --height 256 --output ${BUILT_ASSETS}/icon.png ${icon}
    DEPENDS ${icon}
    COMMENT "Baking the window icon")
add_custom_target(icon DEPENDS ${BUILT_ASSETS}/icon.png)
add_dependencies(gunwale icon)

# The game looks for its assets at ../share/gunwale, so these folders are fixed.
install(TARGETS gunwale DESTINATION bin)
install(DIRECTORY ${BUILT_ASSETS}/ DESTINATION share/gunwale)
install(FILES packaging/gunwale.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/scalable/apps RENAME gunwale.svg)
install(FILES ${BUILT_ASSETS}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME gunwale.png)

# The baked glyphs come from League Spartan, whose licence must travel with them.
set(FONT_LICENCE /usr/share/doc/fonts-league-spartan/copyright CACHE FILEPATH "The licence of League Spartan")
install(FILES ${FONT_LICENCE} DESTINATION share/doc/gunwale RENAME LeagueSpartan-licence.txt)

# The developers' tool that plays the shipped game.
file(GLOB playtest_sources CONFIGURE_DEPENDS tools/playtest/*.cpp)
add_executable(gunwale-playtest ${playtest_sources})
target_include_directories(gunwale-playtest PRIVATE tools)
target_link_libraries(gunwale-playtest PRIVATE content platform nlohmann_json::nlohmann_json)
add_dependencies(gunwale-playtest assets)

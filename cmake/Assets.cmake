# Everything that the game reads at run time is made from assets/ into this folder, beside the programs.
set(BUILT_ASSETS ${CMAKE_BINARY_DIR}/assets)
add_custom_target(assets ALL)

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/data/*)
foreach(file IN LISTS data_files)
    add_custom_command(
        OUTPUT ${BUILT_ASSETS}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${file} ${BUILT_ASSETS}/${file}
        DEPENDS assets/${file})
    list(APPEND copied_data ${BUILT_ASSETS}/${file})
endforeach()
add_custom_target(data DEPENDS ${copied_data})
add_dependencies(assets data)

# The installed copy starts from a desktop's menu: an entry in share/applications and the icon in the hicolor theme, as
# a scalable SVG and as PNG files drawn at build time for the desktops that look for those.

set(ICON_THEME ${PROJECT_BINARY_DIR}/desktop/hicolor)
set(ICON_SIZES 48 64 128 256)

add_program(icons FOLDERS tools/icons USES engine CLI11::CLI11)
add_custom_command(OUTPUT icons.stamp DEPENDS icons art.stamp COMMENT "Drawing the desktop icons"
    COMMAND icons ${GENERATED}/Art/icon.svg ${ICON_THEME} plinthfall ${ICON_SIZES}
    COMMAND ${CMAKE_COMMAND} -E copy ${GENERATED}/Art/icon.svg ${ICON_THEME}/scalable/apps/plinthfall.svg
    COMMAND ${CMAKE_COMMAND} -E touch icons.stamp)
add_custom_target(desktop_icons ALL DEPENDS icons.stamp)
install(DIRECTORY ${ICON_THEME} DESTINATION share/icons)

# The entry names the program by its full path, which is known only once the prefix is: `cmake --install --prefix`
# may choose another than the build did.
install(CODE "
    set(DESKTOP_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/plinthfall\")
    include(${PROJECT_SOURCE_DIR}/cmake/DesktopEntry.cmake)
    write_desktop_entry(${PROJECT_SOURCE_DIR}/cmake/plinthfall.desktop.in ${PROJECT_BINARY_DIR}/desktop/plinthfall.desktop
                        \"\${DESKTOP_PROGRAM}\")
")
install(FILES ${PROJECT_BINARY_DIR}/desktop/plinthfall.desktop DESTINATION share/applications)

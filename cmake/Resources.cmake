# The programs read Resources/ and generated/ beside them. An installed copy has both merged in share/plinthfall.

find_package(Python3 REQUIRED)
set(GENERATED ${PROJECT_BINARY_DIR}/generated)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Resources ${PROJECT_BINARY_DIR}/Resources SYMBOLIC)

foreach(font LeagueSpartan-Bold.otf LeagueSpartan-ExtraBold.otf Quicksand-Bold.ttf Quicksand-Medium.ttf)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES opentype/league-spartan truetype/quicksand REQUIRED)
    file(COPY ${FONT_${font}} DESTINATION ${GENERATED}/Fonts)
endforeach()

# Runs tools/KIND/build.py again whenever one of the files that match the patterns changes.
function(generate kind)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS tools/${kind}/*.py ${ARGN})
    add_custom_command(OUTPUT ${kind}.stamp DEPENDS ${inputs} COMMENT "Generating ${kind}"
        COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/${kind}/build.py ${GENERATED}
        COMMAND ${CMAKE_COMMAND} -E touch ${kind}.stamp)
endfunction()

generate(art)
generate(audio Resources/Audio/*)
add_custom_target(resources ALL DEPENDS art.stamp audio.stamp)

install(DIRECTORY Resources/ ${GENERATED}/ DESTINATION share/plinthfall)

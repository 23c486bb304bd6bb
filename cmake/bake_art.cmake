# Bakes assets/art and the fonts into one atlas. Each drawing is rendered by a step of its own, so changing one
# renders only that one again.

pkg_check_modules(BAKER_LIBRARIES REQUIRED IMPORTED_TARGET freetype2 stb)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
valmora_tool_stamp(art_tools art ${RSVG_CONVERT})

file(GLOB baker_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*.cpp)
add_executable(valmora-bake ${baker_sources})
target_compile_options(valmora-bake PRIVATE -O2)
target_link_libraries(valmora-bake PRIVATE PkgConfig::BAKER_LIBRARIES)

set(art_sources ${PROJECT_SOURCE_DIR}/assets/art)
set(art_pictures ${PROJECT_BINARY_DIR}/pictures)
set(art_output ${VALMORA_ASSET_DIR})
set(sprite_names "")
set(sprite_pictures "")

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${art_sources} ${art_sources}/*.svg)
foreach(drawing IN LISTS drawings)
    string(REGEX REPLACE "\\.svg$" "" name ${drawing})
    # A drawing may show its neighbours.
    cmake_path(GET drawing PARENT_PATH group)
    file(READ ${art_sources}/${drawing} text)
    string(REGEX MATCHALL "href=\"[^\"#]+\\.svg" parts "${text}")
    list(TRANSFORM parts REPLACE "href=\"" "${art_sources}/${group}/")
    # The renderer reports success for a blank picture and for one without its includes, so the baker checks each.
    set(picture ${art_pictures}/${name}.png)
    set(draw ${RSVG_CONVERT} ${art_sources}/${drawing} --output ${picture})
    if(parts)
        set(bare ${art_pictures}/${name}.without-includes)
        list(APPEND draw
             COMMAND valmora-bake bare ${art_sources}/${drawing} ${bare}.svg
             COMMAND ${RSVG_CONVERT} ${bare}.svg --output ${bare}.png
             COMMAND valmora-bake check assets/art/${drawing} ${picture} ${bare}.png)
    else()
        list(APPEND draw COMMAND valmora-bake check assets/art/${drawing} ${picture})
    endif()
    add_custom_command(
        OUTPUT ${picture}
        COMMAND ${draw}
        DEPENDS ${art_sources}/${drawing} ${parts} valmora-bake ${art_tools}
        COMMENT "Drawing ${name}"
        VERBATIM)
    list(APPEND sprite_names ${name})
    list(APPEND sprite_pictures ${art_pictures}/${name}.png)
endforeach()

macro(bake_font name file)
    find_file(FONT_${name} ${file} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/vollkorn opentype/cabin vollkorn cabin TTF OTF)
    add_custom_command(
        OUTPUT ${art_pictures}/fonts/${name}.png ${art_output}/fonts/${name}.metrics
        COMMAND valmora-bake font ${FONT_${name}} ${art_pictures}/fonts/${name}.png ${art_output}/fonts/${name}.metrics
        DEPENDS valmora-bake ${FONT_${name}}
        COMMENT "Baking the font ${name}"
        VERBATIM)
    list(APPEND sprite_names fonts/${name})
    list(APPEND sprite_pictures ${art_pictures}/fonts/${name}.png)
endmacro()

bake_font(Title Vollkorn-Bold.ttf)
bake_font(Text Cabin-Medium.otf)
bake_font(Bold Cabin-Bold.otf)

add_custom_command(
    OUTPUT ${art_output}/art/atlas.index ${art_output}/art/atlas.pixels
    COMMAND valmora-bake atlas ${art_sources} ${art_pictures} ${art_output}/art ${sprite_names}
    DEPENDS valmora-bake ${sprite_pictures}
    COMMENT "Packing the atlas"
    VERBATIM)
add_custom_target(bake-art DEPENDS ${art_output}/art/atlas.index)
add_dependencies(assets bake-art)

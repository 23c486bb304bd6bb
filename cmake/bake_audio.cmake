# Bakes the sound effects (assets/sounds) and the music (assets/music) into VALMORA_ASSET_DIR.

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_file(SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)
pkg_check_modules(LOUDNESS REQUIRED IMPORTED_TARGET libebur128)
valmora_tool_stamp(audio_tools audio ${ABC2MIDI} ${FLUIDSYNTH} ${SOX} ${SOUND_FONT} ${LOUDNESS_LINK_LIBRARIES})

# The loudness meter: the mastering aims by it, the tests check by it, and valmora-meter prints what it reads.
add_library(meter STATIC ${PROJECT_SOURCE_DIR}/tools/meter/meter.cpp)
target_include_directories(meter PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_compile_features(meter PUBLIC cxx_std_20)
target_link_libraries(meter PUBLIC PkgConfig::LOUDNESS)
add_executable(valmora-meter ${PROJECT_SOURCE_DIR}/tools/meter/main.cpp)
target_link_libraries(valmora-meter PRIVATE meter)

file(GLOB synth_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/synth/*.cpp)
add_executable(valmora-synth ${synth_sources})
target_compile_features(valmora-synth PRIVATE cxx_std_20)
# Optimised in every configuration: it works through some fifty million samples per bake.
target_compile_options(valmora-synth PRIVATE -O2)
target_link_libraries(valmora-synth PRIVATE meter)

set(audio_work_dir ${PROJECT_BINARY_DIR}/audio)
file(MAKE_DIRECTORY ${audio_work_dir})

# One run bakes all effects in about a second. The folder starts empty, so that a removed row leaves no clip behind.
set(recipes ${PROJECT_SOURCE_DIR}/assets/sounds/effects.txt)
set(baked_audio ${audio_work_dir}/effects.stamp)
add_custom_command(
    OUTPUT ${baked_audio}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VALMORA_ASSET_DIR}/sounds
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VALMORA_ASSET_DIR}/sounds
    COMMAND valmora-synth effects ${recipes} ${VALMORA_ASSET_DIR}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${baked_audio}
    DEPENDS valmora-synth ${recipes}
    COMMENT "Baking the sound effects"
    VERBATIM)

# Loading samples on demand spares each piece the unpacking of the whole sound font.
set(fluidsynth_options
    --no-midi-in --no-shell --quiet --sample-rate=44100 --audio-file-type=raw --audio-file-format=float
    -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0
    -o synth.reverb.room-size=0.72 -o synth.reverb.damp=0.35 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7)

file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/music/*.abc)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM piece)
    set(work ${audio_work_dir}/${piece})
    set(ogg ${VALMORA_ASSET_DIR}/music/${piece}.ogg)
    add_custom_command(
        OUTPUT ${ogg}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VALMORA_ASSET_DIR}/music
        COMMAND ${ABC2MIDI} ${score} -silent -o ${work}.mid
        COMMAND ${FLUIDSYNTH} ${fluidsynth_options} --fast-render=${work}.raw ${SOUND_FONT} ${work}.mid
        COMMAND valmora-synth master assets/music/${piece}.abc ${work}.raw ${work}.wav
        COMMAND ${SOX} -R ${work}.wav --compression 4 --comment Title=${piece} ${ogg}
        COMMAND ${CMAKE_COMMAND} -E rm ${work}.raw ${work}.wav
        DEPENDS valmora-synth ${score} ${audio_tools}
        COMMENT "Baking the music ${piece}"
        VERBATIM)
    list(APPEND baked_audio ${ogg})
endforeach()

add_custom_target(audio_assets DEPENDS ${baked_audio})
add_dependencies(assets audio_assets)


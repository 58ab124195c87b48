# Bakes assets/ and descriptions/ into build/assets/. Each folder is one command, so only what changed is baked again.

set(project ${PROJECT_SOURCE_DIR})
set(baked ${PROJECT_BINARY_DIR}/assets)
set(scratch ${PROJECT_BINARY_DIR}/baking)

function(mox_copy_asset from to)
    add_custom_command(OUTPUT ${baked}/${to} DEPENDS ${from} COMMENT "" COMMAND ${CMAKE_COMMAND} -E copy ${from} ${baked}/${to})
    set(outputs ${outputs} ${baked}/${to} PARENT_SCOPE)
endfunction()

# Under the sanitizers the bakers run on the libraries' leaks too.
set(bakeLauncher ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${project}/cmake/third-party-leaks.supp)

function(mox_bake kind folder)
    cmake_parse_arguments(PARSE_ARGV 2 "" "" "" "ARGUMENTS;OUTPUT;DEPENDS")
    add_custom_command(OUTPUT ${_OUTPUT} DEPENDS mox-bake ${_DEPENDS} COMMENT "Baking ${kind} ${folder}" VERBATIM
        COMMAND ${bakeLauncher} $<TARGET_FILE:mox-bake> ${kind} ${_ARGUMENTS})
    set(outputs ${outputs} ${_OUTPUT} PARENT_SCOPE)
endfunction()

# The folders under a root that hold a file of the given pattern.
function(mox_folders variable root pattern)
    file(GLOB found CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${pattern})
    list(TRANSFORM found REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES found)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE descriptions CONFIGURE_DEPENDS RELATIVE ${project} ${project}/descriptions/*.xml)
foreach(file ${descriptions})
    string(REGEX REPLACE "\\.xml$" ".desc" sealed ${file})
    mox_bake(description ${file} ARGUMENTS ${project}/${file} ${baked}/${sealed}
        OUTPUT ${baked}/${sealed} DEPENDS ${project}/${file})
endforeach()

find_path(MOX_CONSOLE_FONTS LiberationSans-Bold.ttf REQUIRED
    PATHS /usr/share/fonts PATH_SUFFIXES truetype/liberation2 truetype/liberation liberation liberation-sans)
foreach(font LiberationSans-Bold.ttf LiberationSans-BoldItalic.ttf)
    mox_copy_asset(${MOX_CONSOLE_FONTS}/${font} fonts/${font})
endforeach()

file(GLOB_RECURSE commonArt CONFIGURE_DEPENDS ${project}/assets/art/common/*)
mox_folders(scenes ${project}/assets/art "[0-9]*/*.anim")
foreach(scene ${scenes})
    file(GLOB sources CONFIGURE_DEPENDS ${project}/assets/art/${scene}/*)
    mox_bake(art ${scene} ARGUMENTS ${project} ${scene} ${scratch} ${baked}/art/${scene}.bundle
        OUTPUT ${baked}/art/${scene}.bundle ${scratch}/${scene}.card.png
        DEPENDS ${sources} ${commonArt} ${project}/descriptions/level${scene}.xml)
    list(APPEND cards ${scratch}/${scene}.card.png)
endforeach()

file(GLOB menuDescriptions ${project}/descriptions/menu/*.xml)
mox_folders(screens ${project}/assets/art "builtin/*/*.anim")
foreach(screen ${screens})
    file(GLOB sources CONFIGURE_DEPENDS ${project}/assets/art/${screen}/*)
    if(screen STREQUAL "builtin/level-select")
        list(APPEND sources ${cards})
    endif()
    mox_bake(art ${screen} ARGUMENTS ${project} ${screen} ${scratch} ${scratch}/${screen}.pack
        OUTPUT ${scratch}/${screen}.pack DEPENDS ${sources} ${commonArt} ${menuDescriptions})
    list(APPEND packs ${scratch}/${screen}.pack)
endforeach()
mox_bake(link builtin ARGUMENTS ${project} ${baked}/art/builtin.bundle ${packs}
    OUTPUT ${baked}/art/builtin.bundle DEPENDS ${packs})

# The window's icon, from the desktop's own drawing.
mox_bake(icon packaging ARGUMENTS ${project}/packaging/mox.svg 128 ${baked}/icon.bmp
    OUTPUT ${baked}/icon.bmp DEPENDS ${project}/packaging/mox.svg)

file(GLOB kit CONFIGURE_DEPENDS ${project}/assets/sounds/kit/*.recipe)
mox_folders(soundFolders ${project}/assets/sounds "*/sounds.recipe")
list(REMOVE_ITEM soundFolders kit)
foreach(folder ${soundFolders})
    file(GLOB sources CONFIGURE_DEPENDS ${project}/assets/sounds/${folder}/*)
    mox_bake(sound ${folder} ARGUMENTS ${project} ${folder} ${PROJECT_BINARY_DIR} ${scratch}/${folder}.prints
        OUTPUT ${scratch}/${folder}.prints DEPENDS ${sources} ${kit})
    list(APPEND prints ${scratch}/${folder}.prints)
endforeach()
mox_bake(twins check ARGUMENTS ${scratch}/no-twins ${prints} OUTPUT ${scratch}/no-twins DEPENDS ${prints})

add_custom_target(assets ALL DEPENDS ${outputs})

# Turns the contents of assets/ into typed constants, so that a misspelt name does not compile.
# A header is rewritten only when it changes, and each sprite folder has its own.

set(assets "${PROJECT_SOURCE_DIR}/assets")

function(write_asset_header header body)
    file(CONFIGURE OUTPUT "${generated}/assets/${header}.h" @ONLY CONTENT
        "// Generated from assets/.\n#pragma once\n\n#include <array>\n\n#include \"platform/asset_name.h\"\n\nnamespace vexmoor {\n${body}}\n")
endfunction()

function(write_asset_names header type)
    list(TRANSFORM ARGN REPLACE "^(.+)$" "inline constexpr platform::${type} \\1{\"\\1\"}\;\n")
    list(JOIN ARGN "" body)
    write_asset_header(${header} "${body}")
endfunction()

function(file_stems result pattern)
    file(GLOB files CONFIGURE_DEPENDS "${assets}/${pattern}")
    list(TRANSFORM files REPLACE "^.*/([^/.]+)\\.[a-z]+$" "\\1")
    list(FILTER files EXCLUDE REGEX "/")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

set(all_sprites "")
file(GLOB indexes CONFIGURE_DEPENDS "${assets}/sprites/*/index.json")
foreach(index IN LISTS indexes)
    cmake_path(GET index PARENT_PATH folder)
    cmake_path(GET folder FILENAME group)
    file_stems(sprites "sprites/${group}/*.png")
    write_asset_names(sprites/${group} Sprite ${sprites})
    list(APPEND all_sprites ${sprites})
endforeach()

set(all_paths "")
file(GLOB maps CONFIGURE_DEPENDS "${assets}/rooms/*.tmj")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${maps})
foreach(map IN LISTS maps)
    file(READ "${map}" contents)
    string(REGEX MATCHALL "\"name\": *\"path_[A-Za-z0-9_]+" paths "${contents}")
    list(TRANSFORM paths REPLACE "^.*\"" "")
    list(APPEND all_paths ${paths})
endforeach()

file_stems(all_fonts "fonts/*.json")
file_stems(all_sounds "sounds/*.wav")
file_stems(all_shaders "shaders/*.frag")
file_stems(all_text_tables "text/*.json")
write_asset_names(paths Path ${all_paths})
write_asset_names(fonts Font ${all_fonts})
write_asset_names(sounds Sound ${all_sounds})
write_asset_names(shaders Shader ${all_shaders})

# Every name once more, for the check at start-up.
set(manifest "")
set(lists sprites paths fonts sounds shaders text_tables)
set(types platform::Sprite platform::Path platform::Font platform::Sound platform::Shader std::string_view)
foreach(name type IN ZIP_LISTS lists types)
    list(LENGTH all_${name} count)
    list(TRANSFORM all_${name} REPLACE "^(.+)$" "    ${type}(\"\\1\"),\n")
    list(JOIN all_${name} "" entries)
    string(APPEND manifest "inline constexpr std::array<${type}, ${count}> ${name}{\n${entries}};\n")
endforeach()
write_asset_header(manifest "namespace manifest {\n${manifest}}\n")

# The asset step: turns the text sources under Resources/ into what the executables load.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(CSOUND csound REQUIRED)
find_file(RAVELMOR_FONT Play-Bold.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
find_file(RAVELMOR_FONT_LICENSE copyright PATHS /usr/share/doc/fonts-play NO_DEFAULT_PATH REQUIRED)

add_executable(atlas-packer)
ravelmor_add_sources(atlas-packer tools/AtlasPacker)
target_link_libraries(atlas-packer PRIVATE fmt::fmt glm::glm PkgConfig::Stb)

# The helpers below work for ravelmor_add_resources: they read its folders and append to its `outputs`.

function(ravelmor_make_parent_folder file)
    cmake_path(GET file PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
endfunction()

function(ravelmor_copy_resource source name)
    add_custom_command(OUTPUT ${output_dir}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output_dir}/${name}
        DEPENDS ${source} COMMENT "Copying ${name}" VERBATIM)
    set(outputs ${outputs} ${output_dir}/${name} PARENT_SCOPE)
endfunction()

function(ravelmor_render_svg source picture zoom)
    ravelmor_make_parent_folder(${picture})
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${picture} ${source_dir}/${source}
        DEPENDS ${source_dir}/${source} COMMENT "Rendering ${source}" VERBATIM)
endfunction()

# Sprites are rendered at twice their logical size. Backdrops are large and soft, and are not.
function(ravelmor_pack_atlas)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${source_dir}
        ${source_dir}/Sprites/*.svg ${source_dir}/Backdrops/*.svg)
    set(pictures)
    set(lines)
    foreach(source IN LISTS sources)
        string(REGEX REPLACE "\\.svg$" "" name ${source})
        string(REGEX REPLACE "^Sprites/" "" name ${name})
        set(zoom 1)
        if(source MATCHES "^Sprites/")
            set(zoom 2)
        endif()
        ravelmor_render_svg(${source} ${work_dir}/${name}.png ${zoom})
        list(APPEND pictures ${work_dir}/${name}.png)
        string(APPEND lines "${name} ${zoom}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${work_dir}/pictures.txt CONTENT "${lines}")

    set(atlas 1x.index 1x.pixels 1.5x.index 1.5x.pixels 2x.index 2x.pixels)
    list(TRANSFORM atlas PREPEND ${output_dir}/Atlas/)
    add_custom_command(OUTPUT ${atlas}
        COMMAND atlas-packer ${work_dir}/pictures.txt ${output_dir}/Atlas
        DEPENDS atlas-packer ${work_dir}/pictures.txt ${pictures} COMMENT "Packing the atlas" VERBATIM)
    list(APPEND outputs ${atlas})

    if("Backdrops/icon.svg" IN_LIST sources)
        ravelmor_copy_resource(${work_dir}/Backdrops/icon.png icon.png)
    endif()
    set(outputs ${outputs} PARENT_SCOPE)
endfunction()

function(ravelmor_render_sounds)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/Sounds/*.csd)
    file(GLOB instruments CONFIGURE_DEPENDS ${source_dir}/Sounds/Instruments/*.orc)
    foreach(source IN LISTS sources)
        string(REGEX REPLACE "\\.csd$" ".ogg" clip ${output_dir}/${source})
        ravelmor_make_parent_folder(${clip})
        add_custom_command(OUTPUT ${clip}
            COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/cmake/RunQuietly.cmake --
                ${CSOUND} -d -m0 --ogg --env:INCDIR=${source_dir}/Sounds/Instruments -o ${clip} ${source_dir}/${source}
            DEPENDS ${source_dir}/${source} ${instruments} COMMENT "Rendering ${source}" VERBATIM)
        list(APPEND outputs ${clip})
    endforeach()
    set(outputs ${outputs} PARENT_SCOPE)
endfunction()

# A target that fills `output_dir` from `source_dir`. Whatever is neither art nor sound is copied as it is.
function(ravelmor_add_resources target source_dir output_dir)
    set(work_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.pictures)
    set(outputs)
    ravelmor_pack_atlas()
    ravelmor_render_sounds()

    file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*)
    list(FILTER texts EXCLUDE REGEX "^(Sprites|Backdrops|Sounds)/|\\.md$")
    foreach(text IN LISTS texts)
        ravelmor_copy_resource(${source_dir}/${text} ${text})
    endforeach()
    ravelmor_copy_resource(${RAVELMOR_FONT} Fonts/Play-Bold.ttf)
    ravelmor_copy_resource(${RAVELMOR_FONT_LICENSE} Fonts/LICENSE.txt)

    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

ravelmor_add_resources(resources ${PROJECT_SOURCE_DIR}/Resources ${RAVELMOR_RESOURCE_DIR})

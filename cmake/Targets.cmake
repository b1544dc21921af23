# Adds every source below a folder to a target. Each folder is compiled as one translation unit, which makes a clean
# build several times faster; names local to a file must therefore differ from those of its neighbours.
function(ravelmor_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH group)
        cmake_path(RELATIVE_PATH group BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${group} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

function(ravelmor_add_library target folder)
    add_library(${target} STATIC)
    ravelmor_add_sources(${target} ${folder})
endfunction()

function(ravelmor_add_executable target folder)
    add_executable(${target})
    ravelmor_add_sources(${target} ${folder})
    add_dependencies(${target} resources)
endfunction()

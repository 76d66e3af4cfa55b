# zumbrix_layer(NAME DEPENDENCIES...) declares a layer: the folder src/NAME is one static library
# that links and includes only the layers named after it. tools/check-layers enforces the same
# rule on #include lines, so that a header cannot reach upwards either.
function(zumbrix_layer name)
    set_property(GLOBAL PROPERTY ZUMBRIX_LAYER_DEPS_${name} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY ZUMBRIX_LAYERS ${name})
endfunction()

# zumbrix_add_layer(NAME [PUBLIC LIBS...] [PRIVATE LIBS...]) is called from src/NAME/CMakeLists.txt:
# every .cpp under the folder belongs to the target. PUBLIC libraries appear in its headers (only
# header-only maths); every other library stays private to the one layer that wraps it.
function(zumbrix_add_layer name)
    cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    get_property(deps GLOBAL PROPERTY ZUMBRIX_LAYER_DEPS_${name})
    if(sources)
        add_library(zumbrix_${name} STATIC ${sources})
        target_include_directories(zumbrix_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        set(scope PUBLIC)
    else()
        add_library(zumbrix_${name} INTERFACE)
        target_include_directories(zumbrix_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        set(scope INTERFACE)
    endif()
    foreach(dep IN LISTS deps)
        target_link_libraries(zumbrix_${name} ${scope} zumbrix_${dep})
    endforeach()
    if(sources)
        target_compile_options(zumbrix_${name} PRIVATE ${ZUMBRIX_WARNINGS})
        target_link_libraries(zumbrix_${name} PRIVATE ${arg_PRIVATE})
    endif()
    if(arg_PUBLIC)
        target_link_libraries(zumbrix_${name} ${scope} ${arg_PUBLIC})
    endif()
    add_library(zumbrix::${name} ALIAS zumbrix_${name})
endfunction()

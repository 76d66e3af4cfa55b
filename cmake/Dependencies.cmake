# Every third-party library comes from the system's packages; nothing is downloaded.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(OPENMPT REQUIRED IMPORTED_TARGET libopenmpt)
pkg_check_modules(OPUS REQUIRED IMPORTED_TARGET opus)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(TINYOBJ REQUIRED IMPORTED_TARGET tinyobjloader)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
if(ZUMBRIX_TESTS)
    find_package(GTest REQUIRED)
endif()
if(ZUMBRIX_BENCH)
    find_package(benchmark REQUIRED)
endif()

# The libraries the app is made with, as the about box lists them. Text is drawn with FreeType
# and HarfBuzz, whose versions the font code reads from the libraries themselves.
string(REGEX MATCH "^[0-9.]+" ZUMBRIX_OPENMPT_RELEASE "${OPENMPT_VERSION}")
set(ZUMBRIX_LIBRARIES
    "SDL ${SDL2_VERSION}" "Bullet Physics ${BULLET_VERSION}" "OpenAL Soft ${OPENAL_VERSION}"
    "libsndfile ${SNDFILE_VERSION}" "libopenmpt ${ZUMBRIX_OPENMPT_RELEASE}" "Opus ${OPUS_VERSION}"
    "libzip ${LIBZIP_VERSION}" "tinyobjloader ${TINYOBJ_VERSION}" "libpng ${PNG_VERSION}"
    "libjpeg-turbo ${TURBOJPEG_VERSION}" "pugixml ${PUGIXML_VERSION}" "{fmt} ${fmt_VERSION}"
    "JSON for Modern C++ ${nlohmann_json_VERSION}" "GLM ${glm_VERSION}" "CLI11 ${CLI11_VERSION}")
list(JOIN ZUMBRIX_LIBRARIES "\", \"" ZUMBRIX_LIBRARY_LIST)
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/LibraryVersions.h" CONTENT
     "// Written by the build: the libraries the app links, with the versions it was built with.\n#pragma once\n\n#define ZUMBRIX_LIBRARY_VERSIONS \"${ZUMBRIX_LIBRARY_LIST}\"\n")

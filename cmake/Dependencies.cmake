find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(Event REQUIRED IMPORTED_TARGET libevent libevent_pthreads)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Fontconfig REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(Fribidi REQUIRED IMPORTED_TARGET fribidi)

# A precompiled header serves only sources compiled with the same macros, and the game needs none of SDL's.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS)

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
find_path(UTFCPP_INCLUDE_DIR utf8.h PATH_SUFFIXES utf8cpp REQUIRED)
find_path(CLI11_INCLUDE_DIR CLI/CLI.hpp REQUIRED)
include_directories(SYSTEM ${RAPIDJSON_INCLUDE_DIR} ${UTFCPP_INCLUDE_DIR} ${CLI11_INCLUDE_DIR})

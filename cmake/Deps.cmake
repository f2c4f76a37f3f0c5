# Every third-party library, from Debian 12 (packages.txt). Only engine sources see them, except where noted.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(UNIBREAK REQUIRED IMPORTED_TARGET libunibreak)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(SECRET REQUIRED IMPORTED_TARGET libsecret-1)
# zlib: the host tests compress what their servers send.
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)

add_library(mb_deps_engine INTERFACE)
target_link_libraries(mb_deps_engine INTERFACE
  PkgConfig::SDL2 PkgConfig::GLES PkgConfig::FREETYPE PkgConfig::UNIBREAK PkgConfig::OPENAL PkgConfig::ZIP
  PkgConfig::SECRET CURL::libcurl OpenSSL::SSL OpenSSL::Crypto Boost::headers fmt::fmt nlohmann_json::nlohmann_json
  pugixml::pugixml Threads::Threads)
# tinygltf and utfcpp are header-only and found on the default include path.

add_library(mb_deps_video INTERFACE)
target_link_libraries(mb_deps_video INTERFACE PkgConfig::FFMPEG)

# Libraries come from Debian packages (tools/install-deps installs them); the browser build takes
# the same libraries built from Debian's sources by tools/web-deps (see cmake/Web.cmake).
find_package(SDL2 REQUIRED CONFIG)
if(EMSCRIPTEN)
  # Static builds of our own: their package files are sound, and they bring freetype and zlib along.
  # SDL2_image reads PNG with its built-in stb_image here, yet its package file asks for libpng.
  add_library(PNG::PNG INTERFACE IMPORTED)
  find_package(SDL2_image REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  add_library(PkgConfig::SDL2_IMAGE INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::SDL2_IMAGE INTERFACE SDL2_image::SDL2_image-static)
  add_library(PkgConfig::SDL2_TTF INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::SDL2_TTF INTERFACE SDL2_ttf::SDL2_ttf-static)
else()
  find_package(PkgConfig REQUIRED)
  # Debian's SDL2_image and SDL2_ttf version files are unreliable: ask pkg-config instead.
  pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
  pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
endif()
find_package(box2d REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(glm REQUIRED CONFIG)
find_package(ZLIB REQUIRED)
if(UMBRAL_TESTS)
  find_package(GTest REQUIRED CONFIG)
endif()
if(UMBRAL_BENCH)
  find_package(benchmark REQUIRED CONFIG)
endif()

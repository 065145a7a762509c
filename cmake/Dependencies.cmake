# System libraries the host layer is built on. Each later service adds its
# package here and to scripts/packages.txt.

# Text: fontconfig finds the font files, FreeType renders them. Images: libpng.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(tamarin PUBLIC PkgConfig::FREETYPE PkgConfig::FONTCONFIG PkgConfig::LIBPNG)

# Windows, input and audio of the sdl backend (host/backend/sdl only).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(tamarin PUBLIC PkgConfig::SDL2)

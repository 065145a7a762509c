# System libraries the host layer is built on. Each later service adds its
# package here, to scripts/packages.txt and to cmake/TamarinConfig.cmake.in.
# No public header includes them, so a shared library keeps them private; a
# static archive passes them on to the program that links it.

# Text: fontconfig finds the font files, FreeType renders them. Images: libpng.
# Windows, input and audio of the sdl backend (host/backend/sdl only).
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# The desktop's clipboard on X11 (host/backend/sdl/X11Clipboard.cpp only);
# XFixes, where it is there, tells when another program copies.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# The shape extension cuts the overlay that shows drawing on the screen's DC
# (host/backend/sdl/X11ScreenOverlay.cpp only).
pkg_check_modules(XEXT REQUIRED IMPORTED_TARGET xext)
pkg_check_modules(XFIXES IMPORTED_TARGET xfixes)
if(XFIXES_FOUND)
  target_link_libraries(tamarin PRIVATE PkgConfig::XFIXES)
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/host/backend/sdl/X11Clipboard.cpp
    APPEND PROPERTY COMPILE_DEFINITIONS TAMARIN_HAVE_XFIXES)
endif()
# Databases of the data layer (host/data/SqliteDriver.cpp only).
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
# Printed pages as PDF (host/system only).
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# The session and system buses through sd-bus (host/system only).
pkg_check_modules(LIBSYSTEMD REQUIRED IMPORTED_TARGET libsystemd)
target_link_libraries(tamarin PRIVATE
  PkgConfig::FREETYPE PkgConfig::FONTCONFIG PkgConfig::LIBPNG PkgConfig::SDL2 PkgConfig::X11 PkgConfig::XEXT PkgConfig::SQLITE3
  PkgConfig::CAIRO PkgConfig::LIBSYSTEMD)

# The same packages, by their pkg-config names, for tamarin.pc.
set(TAMARIN_PC_REQUIRES "freetype2 fontconfig libpng sdl2 x11 xext sqlite3 cairo libsystemd")
if(XFIXES_FOUND)
  string(APPEND TAMARIN_PC_REQUIRES " xfixes")
endif()

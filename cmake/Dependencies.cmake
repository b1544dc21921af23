# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)

# Only platform/Backend includes these.
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 openal sndfile)

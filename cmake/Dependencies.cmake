find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)

pkg_check_modules(COMMON REQUIRED IMPORTED_TARGET fmt pugixml protobuf openssl zlib libzip sqlite3 stb)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 pangocairo icu-uc fontconfig openal libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(PACKING REQUIRED IMPORTED_TARGET librsvg-2.0 pangocairo)

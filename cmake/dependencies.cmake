find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# What every layer may use.
add_library(vocabulary INTERFACE)
target_include_directories(vocabulary INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(vocabulary INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(vocabulary INTERFACE
  fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

# What only the engine's .cpp files may use.
pkg_check_modules(PLATFORM REQUIRED
  sdl2 SDL2_image glesv2 freetype2 harfbuzz bullet openal sndfile theoradec vorbisfile ogg
  imgui stb zlib)
find_library(TINYGLTF tinygltf REQUIRED)
# The digest is linked in: the shared library would keep some 1.5 MB of its own resident.
pkg_check_modules(CRYPTO_HEADERS REQUIRED libcrypto)
find_library(CRYPTO_DIGEST NAMES libcrypto.a REQUIRED)
# Only the headers of the network library: the engine opens it when it first goes online.
pkg_check_modules(NETWORK_HEADERS REQUIRED libcurl)
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE
  ${PLATFORM_INCLUDE_DIRS} ${CRYPTO_HEADERS_INCLUDE_DIRS} ${NETWORK_HEADERS_INCLUDE_DIRS})
target_link_libraries(platform_libraries INTERFACE
  ${PLATFORM_LINK_LIBRARIES} ${TINYGLTF} ${CRYPTO_DIGEST} ${CMAKE_DL_LIBS})

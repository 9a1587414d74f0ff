if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Sandfin needs clang 19 or later: g++ 12 miscompiles temporaries inside "
                      "co_await. Configure with a preset, as ./run and ./test do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-sign-compare)
add_link_options(-fuse-ld=lld-19)

set(SANDFIN_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")
if(SANDFIN_SANITIZERS)
  add_compile_options(-fsanitize=${SANDFIN_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SANDFIN_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # ccache works with a precompiled header only when that holds no time stamps.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

set(SANDFIN_PRECOMPILED
    <algorithm> <any> <array> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem>
    <functional> <map> <memory> <optional> <ranges> <set> <span> <string> <unordered_map> <utility>
    <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# Build-time choices. The values that the client reads at run time are compiled into
# orrindel_build_config (src/base/build_config.h.in).
option(ORRINDEL_BUILD_TESTS "Build the tests" ON)
option(ORRINDEL_BUILD_BENCH "Build the benchmarks" ON)
option(ORRINDEL_WERROR "Treat warnings as errors" OFF)
option(ORRINDEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORRINDEL_TSAN "Build with ThreadSanitizer" OFF)
option(ORRINDEL_DEVELOPMENT_BUILD "A development build: developer tools and debug endpoints" OFF)

set(ORRINDEL_HANDSHAKE_URL "" CACHE STRING "Fixed handshake server; empty starts a local server")
set(ORRINDEL_VERSION_HASH "" CACHE STRING "The build's version hash; empty derives one from the sources")

if(ORRINDEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ORRINDEL_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

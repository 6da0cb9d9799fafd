# Build-time choices. The values that the client reads at run time are compiled into its configuration
# (src/client/framework/build_config.h.in).
option(ORRINDEL_BUILD_TESTS "Build the tests" ON)
option(ORRINDEL_BUILD_BENCH "Build the benchmarks" ON)
option(ORRINDEL_WERROR "Treat warnings as errors" OFF)
option(ORRINDEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORRINDEL_TSAN "Build with ThreadSanitizer" OFF)
option(ORRINDEL_NO_DEBUG_INFO "Build without debug information (for machines short of disk)" OFF)
option(ORRINDEL_DEVELOPMENT_BUILD "A development build: developer tools and debug endpoints" OFF)

set(ORRINDEL_HANDSHAKE_URL "" CACHE STRING "Fixed handshake server; empty starts a local server")
set(ORRINDEL_VERSION_HASH "" CACHE STRING "The build's version hash; empty derives one from the sources")
option(ORRINDEL_IAP_DISABLED "Purchases are switched off in this build" OFF)

# Identities of the outside services. The defaults are placeholders of the right form; a release build sets
# its own values here (or in the configuration at run time), so that no key lives in the sources.
set(ORRINDEL_BUNDLE_IDENTIFIER "com.orrindel.game" CACHE STRING "The package identifier (reverse domain)")
set(ORRINDEL_STORE_ID "0000000000" CACHE STRING "The numeric store id (10 digits)")
set(ORRINDEL_ANALYTICS_TOKEN "00000000000000000000000000000000" CACHE STRING "Analytics project token (32 hex)")
set(ORRINDEL_PUSH_APP_ID "00000000-0000-0000-0000-000000000000" CACHE STRING "Push-notification app id (GUID)")
set(ORRINDEL_CRASH_REPORT_APP_ID "00000000000000000000000000000000" CACHE STRING "Crash-report app id (32 hex)")
set(ORRINDEL_SOCIAL_APP_ID "0000000000000000" CACHE STRING "Social-network app id (16 digits)")

if(ORRINDEL_NO_DEBUG_INFO)
  # After the build type's -g, so that it wins. Every test binary links the whole client, which with debug
  # information takes well over a hundred megabytes each; stack traces still name the functions.
  add_compile_options(-g0)
else()
  # Debug information is most of what a build takes on disk; compressed when linked, a quarter of it.
  add_link_options(LINKER:--compress-debug-sections=zlib)
  # The linker compresses in memory, a few gigabytes for a test binary: a few links at a time, or a machine of
  # ordinary size runs out of memory.
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS orrindel_link=3)
  set(CMAKE_JOB_POOL_LINK orrindel_link)
endif()
if(ORRINDEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ORRINDEL_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

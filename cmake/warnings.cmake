# One warning set for our own targets. Third-party headers come in as SYSTEM includes.
add_library(orrindel_warnings INTERFACE)
target_compile_options(orrindel_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
  -Wno-missing-field-initializers)
if(ORRINDEL_WERROR)
  target_compile_options(orrindel_warnings INTERFACE -Werror)
endif()

# Strict warnings for our own targets, and the sanitizer flags when asked for. A warning stops
# the build only with HOLDEM_WERROR, so that a newer compiler's new warnings never stop a
# packager's build while make test stays strict.
function(holdem_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                           $<$<BOOL:${HOLDEM_WERROR}>:-Werror>)
endfunction()

if(HOLDEM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The hardening a Debian package is built with (dpkg-buildflags' defaults and bind-now), in every
# build of the program and its tests, so the package is made from the build CI already has.
# Fortified string and memory calls need optimisation, and would hide faults from a sanitizer
# build's own interceptors. A _FORTIFY_SOURCE the compiler or CXXFLAGS already set is replaced,
# not redefined (a warning, an error under -Werror).
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE>" "$<${optimised}:-D_FORTIFY_SOURCE=2>")
endif()
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Read-only relocations, bound at start; position-independent executables are the Debian
# compilers' default.
add_link_options(-Wl,-z,relro -Wl,-z,now)

# One target that carries the language level, warnings and Qt defines for every library.
add_library(rezuv_config INTERFACE)
target_compile_features(rezuv_config INTERFACE cxx_std_20)
target_compile_options(rezuv_config INTERFACE -Wall -Wextra
    # GCC 12 reports std::optional<QString> as maybe uninitialized once inlined at -O2 (a known
    # false positive of that compiler); every other warning stays on.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
target_compile_definitions(rezuv_config INTERFACE
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
set(CMAKE_CXX_EXTENSIONS OFF)

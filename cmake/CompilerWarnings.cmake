# The warnings the code is held to, for the compilers that know them. Whether a warning stops
# the build is for CMAKE_COMPILE_WARNING_AS_ERROR to say: the developer presets and CI turn it
# on, so that a user's build with a newer compiler, or another one, never fails on a warning
# nobody has seen yet.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra -Wshadow
                        $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>
                        $<$<COMPILE_LANGUAGE:CXX>:-Woverloaded-virtual>)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 at -O2 reports overlapping copies inside std::string concatenation that cannot
    # happen (a known false positive of its -Wrestrict).
    add_compile_options(-Wno-restrict)
endif()

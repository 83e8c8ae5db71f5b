# The initial cache of the fuzz build:
#   cmake -C fuzz/fuzz-cache.cmake -S . -B build-fuzz -G Ninja
# clang with libFuzzer's coverage on every library, AddressSanitizer and
# UndefinedBehaviorSanitizer (any report stops the run), and no Qt.
set(CMAKE_CXX_COMPILER clang++ CACHE FILEPATH "")
set(CMAKE_BUILD_TYPE "" CACHE STRING "")
set(CMAKE_CXX_FLAGS
    "-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all"
    CACHE STRING "")
set(ZEBCONV_FUZZ ON CACHE BOOL "")
set(ZEBCONV_WITH_QT OFF CACHE BOOL "")

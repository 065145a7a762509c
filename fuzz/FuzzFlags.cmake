# TAMARIN_FUZZ: the whole build (library, tests, apps) gets libFuzzer's
# coverage instrumentation with AddressSanitizer and UndefinedBehaviorSanitizer
# (UB stops the program); the programs in fuzz/ link libFuzzer itself.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TAMARIN_FUZZ needs clang (libFuzzer); configure with CC=clang CXX=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

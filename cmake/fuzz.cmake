# libFuzzer targets: fuzz/<Name>Fuzz.cpp becomes the executable <Name>Fuzz,
# seeded from fuzz/corpus/<Name>Fuzz/. The readers' targets compare the library
# with the stream reference in tests/reference.
# libFuzzer comes with clang only, so this build is a separate one:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVELMORA_FUZZ=ON -DVELMORA_GUI=OFF
# scripts/fuzz.sh configures, builds and runs them.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VELMORA_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()

# UBSan must stop at its first report, or libFuzzer would not see it as a crash.
set(FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# The library gets coverage instrumentation without libFuzzer's main; whatever
# else links it (the library tests) still links with the sanitizer runtimes.
target_compile_options(velmora PUBLIC -fsanitize=fuzzer-no-link ${FUZZ_SANITIZERS})
target_link_options(velmora PUBLIC ${FUZZ_SANITIZERS})

file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS fuzz/*Fuzz.cpp)
foreach(source ${FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE fuzz tests/reference)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE velmora)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endforeach()

# The fuzz targets and what they link, shared by the libFuzzer build (fuzz/)
# and by the unit tests that replay seeds and findings (tests/hardening/).
# Included once, from the top: it also makes the object library
# zeb_fuzz_replay that both use.

set(ZEB_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ZEB_FUZZ_TARGETS ini_fuzzer command_options_fuzzer nukanuka_reader_fuzzer
    nukanuka_writer_fuzzer nukanuka_upgrade_fuzzer zolmar_reader_fuzzer zolmar_writer_fuzzer
    zolmar_upgrade_fuzzer public_formats_fuzzer)
set(ZEB_FUZZ_SUPPORT_SOURCES scratch_dir.cpp seed_inputs.cpp upgrade_check.cpp nukanuka_model.cpp
    nukanuka_samples.cpp zolmar_model.cpp zolmar_samples.cpp)
set(ZEB_FUZZ_LIBRARIES zeb_options zeb_formats zeb_zolmar zeb_nukanuka zeb_collection zeb_settings zeb_text
    zeb_platform)
list(TRANSFORM ZEB_FUZZ_SUPPORT_SOURCES PREPEND ${ZEB_FUZZ_DIR}/)
# The recording user services, the test double that the tests use too.
set(ZEB_TEST_SUPPORT_DIR ${ZEB_FUZZ_DIR}/../tests/support)
list(APPEND ZEB_FUZZ_SUPPORT_SOURCES ${ZEB_TEST_SUPPORT_DIR}/recording_services.cpp)

# Compiles the support and every target's source with ZEB_FUZZ_REPLAY into the
# object library `name`: each target registers itself instead of defining the
# libFuzzer entry point. An object library, so that no registration is
# dropped by the linker.
function(zeb_add_fuzz_replay name)
  set(sources ${ZEB_FUZZ_SUPPORT_SOURCES} ${ZEB_FUZZ_DIR}/fuzz_target.cpp)
  foreach(target ${ZEB_FUZZ_TARGETS})
    list(APPEND sources ${ZEB_FUZZ_DIR}/${target}.cpp)
  endforeach()
  add_library(${name} OBJECT ${sources})
  zeb_fuzz_usage(${name})
  target_compile_definitions(${name} PUBLIC ZEB_FUZZ_REPLAY)
endfunction()

function(zeb_fuzz_usage name)
  target_include_directories(${name} PUBLIC ${ZEB_FUZZ_DIR} ${ZEB_TEST_SUPPORT_DIR})
  target_compile_definitions(${name} PRIVATE
    ZEBCONV_REAL_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data/real")
  target_link_libraries(${name} PUBLIC ${ZEB_FUZZ_LIBRARIES})
endfunction()

zeb_add_fuzz_replay(zeb_fuzz_replay)

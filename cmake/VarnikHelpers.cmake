# Small helpers so that every test and benchmark is declared the same way.

# varnik_add_gtest(NAME SOURCES... LIBS ...): a GoogleTest executable registered with ctest, with the
# shared test support headers (tests/support).
function(varnik_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main varnik_warnings)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
  add_test(NAME ${name} COMMAND ${name})
endfunction()

# varnik_add_qtest(NAME SOURCES... LIBS ... [WORKING_DIRECTORY dir]): a Qt Test executable run
# under the offscreen platform, with moc and the shared test support headers (tests/support).
function(varnik_add_qtest name)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test varnik_warnings)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# varnik_add_benchmark(NAME SOURCES... LIBS ...): a Google Benchmark executable (not a test).
function(varnik_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark varnik_warnings)
endfunction()

# varnik_add_raw_pictures(TARGET NAME name PREFIX prefix PICTURES file... [COMPRESSION algorithm]):
# compiles into TARGET the raw pixels (platform/RawPicture.h) of each picture file, made at build time
# by varnik-rawpicture, as the resource <prefix>/<file's name without suffix>.pixels. They are stored
# uncompressed, so that the program draws them from its own mapped bytes; a COMPRESSION algorithm
# (zlib, zstd) stores them compressed instead. Every raw file's size is a multiple of 4, so each lies
# as aligned in the resource data as the first.
function(varnik_add_raw_pictures target)
  cmake_parse_arguments(ARG "" "NAME;PREFIX;COMPRESSION" "PICTURES" ${ARGN})
  if(NOT ARG_COMPRESSION)
    set(ARG_COMPRESSION none)
  endif()
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}")
  set(raw_files "")
  set(entries "")
  foreach(picture IN LISTS ARG_PICTURES)
    get_filename_component(source "${picture}" ABSOLUTE)
    get_filename_component(stem "${picture}" NAME_WE)
    set(raw "${dir}/${stem}.pixels")
    add_custom_command(OUTPUT "${raw}"
                       COMMAND varnik-rawpicture "${source}" "${raw}"
                       DEPENDS varnik-rawpicture "${source}"
                       COMMENT "Raw pixels of ${picture}" VERBATIM)
    list(APPEND raw_files "${raw}")
    string(APPEND entries
           "    <file alias=\"${stem}.pixels\" compression-algorithm=\"${ARG_COMPRESSION}\" threshold=\"0\">${raw}</file>\n")
  endforeach()
  set(qrc "${dir}/${ARG_NAME}.qrc")
  file(CONFIGURE OUTPUT "${qrc}" CONTENT
       "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"${ARG_PREFIX}\">\n${entries}  </qresource>\n</RCC>\n")
  set(cpp "${dir}/qrc_${ARG_NAME}.cpp")
  add_custom_command(OUTPUT "${cpp}"
                     COMMAND Qt6::rcc --name "${ARG_NAME}" --output "${cpp}" "${qrc}"
                     DEPENDS "${qrc}" ${raw_files} Qt6::rcc
                     COMMENT "Compiling in the raw pictures of ${ARG_NAME}" VERBATIM)
  target_sources(${target} PRIVATE "${cpp}")
endfunction()

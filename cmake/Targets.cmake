# MB_FUZZ builds everything with coverage for libFuzzer and the address and undefined-behaviour sanitizers, and adds
# the fuzz/*.cpp programs (build them alone: cmake --build --preset fuzz --target fuzz_codec).
option(MB_FUZZ "Build the libFuzzer programs under fuzz/ with sanitizers" OFF)
if(MB_FUZZ)
  list(REMOVE_ITEM MB_CODEGEN -O0)
  unset(MB_HOT_OPT)
  list(APPEND MB_CODEGEN -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined
       -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The precompiled headers hold outside code only (the standard library; for tests GoogleTest too), so that no project
# header change rebuilds them. Each is built once per set of flags in a folder outside the work tree, so that every
# work tree's objects see the same header bytes and the shared ccache can hit across trees.
set(MB_PCH_FLAGS ${MB_WARNINGS} ${MB_CODEGEN} -std=c++20)
list(FILTER MB_PCH_FLAGS EXCLUDE REGEX "^-fdebug-prefix-map")
if(DEFINED ENV{HOME})
  set(MB_PCH_ROOT $ENV{HOME}/.cache/morningbell/pch)
else()
  set(MB_PCH_ROOT ${CMAKE_BINARY_DIR}/pch)
endif()
file(READ ${CMAKE_SOURCE_DIR}/cmake/StdPch.h _std_pch_text)

# mb_precompile(TARGET HEADER [FLAG...]): the target TARGET builds cmake/HEADER (which may include StdPch.h) with the
# common flags and FLAGs; the header file's path is left in TARGET_FILE.
function(mb_precompile target header)
  set(_flags ${MB_PCH_FLAGS} ${ARGN})
  file(READ ${CMAKE_SOURCE_DIR}/cmake/${header} _text)
  set(_key "${CMAKE_CXX_COMPILER_VERSION};${_flags};${_text}")
  if(NOT header STREQUAL "StdPch.h")
    string(APPEND _key ";${_std_pch_text}")
  endif()
  string(MD5 _key "${_key}")
  set(_dir ${MB_PCH_ROOT}/${_key})
  file(MAKE_DIRECTORY ${_dir})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/StdPch.h ${_dir}/StdPch.h COPYONLY)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/${header} ${_dir}/${header} COPYONLY)
  string(JOIN " " _cmd ${CMAKE_CXX_COMPILER} ${_flags})
  add_custom_command(OUTPUT ${_dir}/${header}.pch
    COMMAND sh -c "${_cmd} -x c++-header ${header} -o ${header}.pch.$$ && mv -f ${header}.pch.$$ ${header}.pch"
    WORKING_DIRECTORY ${_dir} DEPENDS ${_dir}/StdPch.h ${_dir}/${header} VERBATIM COMMENT "Precompiling ${header}")
  add_custom_target(${target} DEPENDS ${_dir}/${header}.pch)
  set(${target}_FILE ${_dir}/${header}.pch PARENT_SCOPE)
endfunction()

mb_precompile(mb_pch StdPch.h)
set(MB_PCH ${mb_pch_FILE})
# The dev preset builds the engine's hot code (scene, widgets, drawing, containers every frame walks) with light
# optimisation, so that tests and journeys run the frame loop at a useful speed; game code stays unoptimised.
if(MB_HOT_OPT)
  mb_precompile(mb_pch_hot StdPch.h ${MB_HOT_OPT})
  set(MB_PCH_HOT ${mb_pch_hot_FILE})
endif()
# The test programs' header must see GoogleTest's own definitions, as the tests' sources do.
get_target_property(_gtest_options GTest::gtest INTERFACE_COMPILE_OPTIONS)
if(NOT _gtest_options)
  set(_gtest_options)
endif()
mb_precompile(mb_test_pch TestPch.h ${_gtest_options})
set(MB_TEST_PCH ${mb_test_pch_FILE})

# Puts each source in the unity group of its folder, so release and sanitize compile a folder as one unit.
function(mb_unity target)
  if(NOT MB_UNITY)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  foreach(_src IN LISTS _sources)
    get_filename_component(_dir ${_src} DIRECTORY)
    file(RELATIVE_PATH _group ${CMAKE_SOURCE_DIR} ${_dir})
    string(REPLACE "/" "_" _group "${_group}")
    set_source_files_properties(${_src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${_group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

function(mb_prepare target)
  cmake_parse_arguments(ARG "HOT" "" "" ${ARGN})
  mb_common_flags(${target})
  if(ARG_HOT AND MB_HOT_OPT)
    target_compile_options(${target} PRIVATE ${MB_HOT_OPT} -include-pch ${MB_PCH_HOT})
    add_dependencies(${target} mb_pch_hot)
  else()
    target_compile_options(${target} PRIVATE -include-pch ${MB_PCH})
    add_dependencies(${target} mb_pch)
  endif()
  mb_unity(${target})
endfunction()

# Tests and benchmarks compile file by file in every preset: their helpers may share names across files. Test
# programs (GTEST) take the header that holds GoogleTest too.
function(mb_prepare_test target)
  cmake_parse_arguments(ARG "GTEST" "" "" ${ARGN})
  mb_common_flags(${target})
  if(ARG_GTEST)
    target_compile_options(${target} PRIVATE -include-pch ${MB_TEST_PCH})
    add_dependencies(${target} mb_test_pch)
  else()
    target_compile_options(${target} PRIVATE -include-pch ${MB_PCH})
    add_dependencies(${target} mb_pch)
  endif()
endfunction()

function(mb_glob out)
  set(_all)
  foreach(_dir IN LISTS ARGN)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${_dir}/*.cpp)
    list(APPEND _all ${_found})
  endforeach()
  set(${out} ${_all} PARENT_SCOPE)
endfunction()

# mb_library(NAME [HOT] DIRS dir... [EXCLUDE path...] [LINK target...]): a library of every source below DIRS
# (shared with MB_SHARED, else static); HOT ones are optimised lightly in the dev preset too.
function(mb_library name)
  cmake_parse_arguments(ARG "HOT" "" "DIRS;EXCLUDE;LINK" ${ARGN})
  mb_glob(_sources ${ARG_DIRS})
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(FILTER _sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${_ex}(/|$)")
  endforeach()
  if(NOT _sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    set(_kind INTERFACE)
  else()
    if(MB_SHARED)
      add_library(${name} SHARED ${_sources})
    else()
      add_library(${name} STATIC ${_sources})
    endif()
    if(ARG_HOT)
      mb_prepare(${name} HOT)
    else()
      mb_prepare(${name})
    endif()
    set(_kind PUBLIC)
  endif()
  foreach(_dep IN LISTS ARG_LINK)
    if(_dep MATCHES "^mb_deps_" AND _kind STREQUAL "PUBLIC")
      target_link_libraries(${name} PRIVATE ${_dep})
    else()
      target_link_libraries(${name} ${_kind} ${_dep})
    endif()
  endforeach()
endfunction()

# The video library as a module of its own (lib/libmb_video_module.so), which programs load on first use: FFmpeg and
# the codecs it links stay out of every process start. It holds the video sources and FFmpeg, no engine, and exports
# its entry alone; built position-independent, it takes no precompiled header (those are built for programs).
function(mb_video_module)
  mb_glob(_sources src/engine/host/video)
  add_library(mb_video_module MODULE ${_sources})
  mb_common_flags(mb_video_module)
  mb_unity(mb_video_module)
  set_target_properties(mb_video_module PROPERTIES PREFIX "lib" CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(mb_video_module PRIVATE mb_deps_video Threads::Threads)
  if(NOT MB_SANITIZE AND NOT MB_FUZZ)
    target_link_options(mb_video_module PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# Each tools/NAME folder: a library of its sources but main.cpp, and the program NAME.
function(mb_tools)
  file(GLOB _dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tools/*)
  set(_libs)
  foreach(_dir IN LISTS _dirs)
    if(NOT IS_DIRECTORY ${_dir} OR NOT EXISTS ${_dir}/main.cpp)
      continue()
    endif()
    get_filename_component(_name ${_dir} NAME)
    mb_glob(_sources tools/${_name})
    list(REMOVE_ITEM _sources ${_dir}/main.cpp)
    if(_sources)
      add_library(mb_tool_${_name} STATIC ${_sources})
      mb_prepare(mb_tool_${_name})
      target_link_libraries(mb_tool_${_name} PUBLIC mb_app PRIVATE mb_deps_engine)
      target_include_directories(mb_tool_${_name} PUBLIC ${CMAKE_SOURCE_DIR}/tools)
      list(APPEND _libs mb_tool_${_name})
    endif()
    add_executable(${_name} ${_dir}/main.cpp)
    mb_prepare(${_name})
    target_include_directories(${_name} PRIVATE ${CMAKE_SOURCE_DIR}/tools)
    target_link_libraries(${_name} PRIVATE mb_app mb_deps_engine)
    if(TARGET mb_tool_${_name})
      target_link_libraries(${_name} PRIVATE mb_tool_${_name})
    endif()
  endforeach()
  # A tool may use another's library (drive embeds the sandbox).
  foreach(_lib IN LISTS _libs)
    foreach(_other IN LISTS _libs)
      if(NOT _lib STREQUAL _other)
        target_link_libraries(${_lib} PUBLIC ${_other})
      endif()
    endforeach()
  endforeach()
  set(MB_TOOL_LIBS ${_libs} PARENT_SCOPE)
endfunction()

# The guessed seconds of a journey, from what it plays: about a tenth of its waited virtual seconds, a twentieth of
# a second a line and 35 ms a monkey action. A tree that has not run its tests yet has no measured times, and CTest
# would start the tests in the order they are listed, the longest journeys last; with these it starts them first,
# so that they run beside the many short tests instead of after them.
function(mb_journey_cost file out)
  file(STRINGS ${file} _lines REGEX "^[^#]")
  set(_cs 200)
  foreach(_line IN LISTS _lines)
    math(EXPR _cs "${_cs} + 5")
    if(_line MATCHES "^wait +([0-9]+)")
      math(EXPR _cs "${_cs} + ${CMAKE_MATCH_1} * 10")
    elseif(_line MATCHES "^monkey +[0-9]+ +([0-9]+)")
      math(EXPR _cs "${_cs} + ${CMAKE_MATCH_1} * 35 / 10")
    endif()
  endforeach()
  math(EXPR _whole "${_cs} / 100")
  math(EXPR _part "${_cs} % 100 + 100")
  string(SUBSTRING ${_part} 1 2 _part)
  set(${out} "${_whole}.${_part}" PARENT_SCOPE)
endfunction()

# Each folder under tests/ (journeys aside) is one GoogleTest program; CTest runs every case in a process of its own.
function(mb_tests)
  include(GoogleTest)
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
  set(_dirs)
  foreach(_src IN LISTS _all)
    get_filename_component(_dir ${_src} DIRECTORY)
    list(APPEND _dirs ${_dir})
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  foreach(_dir IN LISTS _dirs)
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR}/tests ${_dir})
    string(REPLACE "/" "_" _name "test_${_rel}")
    file(GLOB _sources CONFIGURE_DEPENDS ${_dir}/*.cpp)
    add_executable(${_name} ${_sources})
    mb_prepare_test(${_name} GTEST)
    target_include_directories(${_name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
    target_link_libraries(${_name} PRIVATE mb_app ${MB_TOOL_LIBS} mb_deps_engine GTest::gtest GTest::gmock GTest::gtest_main)
    # Only the video library's own tests load FFmpeg, as only the game program does.
    if(_rel MATCHES "^engine/host/video")
      target_link_libraries(${_name} PRIVATE mb_video mb_deps_video)
    endif()
    # The host's tests and the video library's load the module as the programs do.
    if(_rel MATCHES "^engine/host")
      target_compile_definitions(${_name} PRIVATE MB_VIDEO_MODULE="$<TARGET_FILE:mb_video_module>")
      add_dependencies(${_name} mb_video_module)
    endif()
    # The programs' own libraries, read by the tools' tests.
    if(_rel STREQUAL "tools/drive")
      set(_programs)
      foreach(_p IN ITEMS morningbell drive)
        if(TARGET ${_p})
          list(APPEND _programs "$<TARGET_FILE:${_p}>")
          add_dependencies(${_name} ${_p})
        endif()
      endforeach()
      list(JOIN _programs ":" _programs)
      target_compile_definitions(${_name} PRIVATE MB_PROGRAMS="${_programs}")
    endif()
    if(_rel STREQUAL "engine/host")
      target_link_libraries(${_name} PRIVATE PkgConfig::ZLIB)
    endif()
    # Each test program keeps its settings and files in a data folder of its own inside the build tree, so that
    # programs running side by side, or another build tree's, never read what one of them wrote.
    gtest_discover_tests(${_name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "MB_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      ENVIRONMENT_MODIFICATION "MB_DATA_DIR=set:${CMAKE_BINARY_DIR}/test-data/${_name}")
  endforeach()

  # Each case above runs in a process of its own; the hall's cases also share what lives as long as the process
  # (the guide's step scripts, the unlock list, the booked pictures), so these run one after another in one.
  if(TARGET test_hall)
    set(_hall_sequence
      GuideRun.TapsRunScriptsSaveEachSmallStepAndEndTheGuide
      GuideRun.AScriptThatReopensTheOverlayHasTheNewOneShowTheNextRow
      GuideRun.EachSpeechBoxWearsItsBoard
      Hall.AFunctionReachedDuringTheSessionPlaysItsUnlock
      Hall.TheRechargeOfferWaitsForTheUnlockAndForALesson)
    list(JOIN _hall_sequence ":" _hall_filter)
    add_test(NAME hall.CasesInOneProcess COMMAND test_hall --gtest_filter=${_hall_filter}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(hall.CasesInOneProcess PROPERTIES ENVIRONMENT "MB_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      ENVIRONMENT_MODIFICATION "MB_DATA_DIR=set:${CMAKE_BINARY_DIR}/test-data/test_hall-sequence")
  endif()

  # Journeys: one drive script a test.
  if(TARGET drive)
    file(GLOB _journeys CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/journeys/*.journey)
    foreach(_j IN LISTS _journeys)
      get_filename_component(_jname ${_j} NAME_WE)
      add_test(NAME journey.${_jname} COMMAND drive --out ${CMAKE_BINARY_DIR}/journeys/${_jname} ${_j}
               WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
      mb_journey_cost(${_j} _cost)
      set_tests_properties(journey.${_jname} PROPERTIES LABELS journey TIMEOUT 300 COST ${_cost})
    endforeach()
  endif()
endfunction()

# bench/*.cpp: one Google Benchmark program each, built by every preset and run by bench/run.
function(mb_benches)
  file(GLOB _benches CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  foreach(_b IN LISTS _benches)
    get_filename_component(_name ${_b} NAME_WE)
    add_executable(bench_${_name} ${_b})
    mb_prepare_test(bench_${_name})
    target_link_libraries(bench_${_name} PRIVATE mb_app ${MB_TOOL_LIBS} mb_deps_engine benchmark::benchmark)
  endforeach()
endfunction()

# fuzz/*.cpp: one libFuzzer program each over a reader of outside bytes (the codec and the records, archives,
# pictures, catalogs, XML tables, the packet dispatch), only when MB_FUZZ is on.
function(mb_fuzzers)
  if(NOT MB_FUZZ)
    return()
  endif()
  file(GLOB _fuzzers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  foreach(_f IN LISTS _fuzzers)
    get_filename_component(_name ${_f} NAME_WE)
    add_executable(fuzz_${_name} ${_f})
    mb_prepare(fuzz_${_name})
    target_link_libraries(fuzz_${_name} PRIVATE mb_wire mb_deps_engine)
    # The XML tables and the packet dispatch are the game's own; the other readers are the engine's.
    if(_name MATCHES "^(tables|dispatch)$")
      target_link_libraries(fuzz_${_name} PRIVATE mb_game)
    endif()
    target_link_options(fuzz_${_name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()

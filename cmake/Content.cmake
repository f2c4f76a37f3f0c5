# The content build: tools/pack turns the text sources under content/ into build/<preset>/content/
# (built-in resources, bundles with their catalog, the configuration archive). It is incremental by itself;
# this target only tells the build system when to ask it.
find_program(MB_CONTENT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(MB_CONTENT_DIR ${CMAKE_BINARY_DIR}/content CACHE PATH "Where the content build writes the game's content")

file(GLOB_RECURSE _mb_content_inputs CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/content/*
  ${CMAKE_SOURCE_DIR}/tools/pack/*.py)
# The build version that the content carries is the project's, as this file declares it.
list(APPEND _mb_content_inputs ${CMAKE_SOURCE_DIR}/CMakeLists.txt)

set(_mb_pack_args --out ${MB_CONTENT_DIR})
set(_mb_pack_deps ${_mb_content_inputs})
if(TARGET wire)
  # Tables are encoded by the game's own codec once that program exists.
  list(APPEND _mb_pack_args --wire $<TARGET_FILE:wire>)
  list(APPEND _mb_pack_deps wire)
endif()

add_custom_command(
  OUTPUT ${MB_CONTENT_DIR}/.pack-stamp
  COMMAND ${MB_CONTENT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/pack/pack.py ${_mb_pack_args}
  COMMAND ${CMAKE_COMMAND} -E touch ${MB_CONTENT_DIR}/.pack-stamp
  DEPENDS ${_mb_pack_deps}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Packing content"
  USES_TERMINAL
  VERBATIM)
add_custom_target(content ALL DEPENDS ${MB_CONTENT_DIR}/.pack-stamp)

# The pack tool's own tests: wire rules, reference and clip checks, incremental steps, deterministic archives.
add_test(NAME content.pack COMMAND ${MB_CONTENT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/pack/test_pack.py)

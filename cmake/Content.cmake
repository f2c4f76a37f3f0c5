# The content build: tools/pack turns the text sources under content/ into build/<preset>/content/
# (built-in resources, bundles with their catalog, the configuration archive). It is incremental by itself;
# these targets only tell the build system when to ask it.
find_program(MB_CONTENT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(MB_CONTENT_DIR ${CMAKE_BINARY_DIR}/content CACHE PATH "Where the content build writes the game's content")

file(GLOB_RECURSE _mb_content_inputs CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/content/*
  ${CMAKE_SOURCE_DIR}/tools/pack/*.py)
# The build version that the content carries is the project's, as this file declares it.
list(APPEND _mb_content_inputs ${CMAKE_SOURCE_DIR}/CMakeLists.txt)

# The steps that need no wire program (models, pictures, sounds, scenes) depend on the sources alone, so they start
# with the build, beside the compiles, instead of after the program is linked.
add_custom_command(
  OUTPUT ${MB_CONTENT_DIR}/.assets-stamp
  COMMAND ${MB_CONTENT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/pack/pack.py --assets --out ${MB_CONTENT_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${MB_CONTENT_DIR}/.assets-stamp
  DEPENDS ${_mb_content_inputs}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Packing content: models, pictures, sounds, scenes"
  USES_TERMINAL
  VERBATIM)
add_custom_target(content_assets DEPENDS ${MB_CONTENT_DIR}/.assets-stamp)

# The shipped settings file, beside the programs' folder, where the game and the scripted player read it first.
configure_file(${CMAKE_SOURCE_DIR}/content/config/client.ini ${CMAKE_BINARY_DIR}/config/client.ini COPYONLY)

# The full run reuses what that one made, encodes the tables, checks and packages.
set(_mb_pack_args --out ${MB_CONTENT_DIR})
set(_mb_pack_deps ${_mb_content_inputs} ${MB_CONTENT_DIR}/.assets-stamp)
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
add_dependencies(content content_assets)

# The pack tool's own tests: wire rules, reference and clip checks, incremental steps, deterministic archives.
add_test(NAME content.pack COMMAND ${MB_CONTENT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/pack/test_pack.py)
# The doll house's content: house models, furniture cells and slots, the rows' models and pictures, the dolls' poses.
add_test(NAME content.house COMMAND ${MB_CONTENT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/pack/test_house.py)

# Compiler, linker and cache settings shared by every target (design: build speed is a feature).

set(MB_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
set(CMAKE_CXX_FLAGS_DEBUG "")
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")
set(CMAKE_C_FLAGS_DEBUG "")
set(CMAKE_C_FLAGS_RELEASE "-DNDEBUG")
set(MB_CODEGEN -pthread -fwrapv -ffp-contract=off -g1 -fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)

if(MB_SHARED)
  list(APPEND MB_CODEGEN -fPIC)
endif()

if(MB_SANITIZE)
  list(APPEND MB_CODEGEN -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(CMAKE_BUILD_TYPE STREQUAL "Release")
  list(APPEND MB_CODEGEN -O2)
elseif(NOT MB_SANITIZE)
  list(APPEND MB_CODEGEN -O0)
  set(MB_HOT_OPT -O1)
else()
  list(APPEND MB_CODEGEN -O1)
endif()

find_program(MB_MOLD mold)
if(MB_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# One ccache for every work tree: paths under the source folder are hashed relative to it, and the precompiled
# header carries no time stamp, so a fresh tree's first build is mostly cache hits.
find_program(MB_CCACHE ccache)
if(MB_CCACHE)
  set(_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${MB_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
  list(APPEND MB_CODEGEN -Xclang -fno-pch-timestamp)
endif()

function(mb_common_flags target)
  target_compile_options(${target} PRIVATE ${MB_WARNINGS} ${MB_CODEGEN})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()

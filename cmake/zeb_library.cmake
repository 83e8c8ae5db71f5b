# zeb_library(NAME [SOURCES file...] [LINKS target...])
#
# One library per folder of src/, named by the folder it is declared in. Its
# include root is a directory of the build tree that holds one entry, a link
# `<folder>` to the source folder, so that `#include "<folder>/x.h"` keeps its
# spelling. A library sees its own headers and those of the libraries it links
# (their roots come with them), and nothing else: an include that points up or
# sideways fails to compile. Without SOURCES the library is headers only.
# Static, or shared under ZEBCONV_SHARED_LIBS (CMakeLists.txt).
function(zeb_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS")
  zeb_include_root(root)
  if(ARG_SOURCES)
    add_library(${name} ${ZEB_LIBRARY_KIND} ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# zeb_program_includes(TARGET): the include root of a program's own folder, for
# a program whose sources are not also a library.
function(zeb_program_includes target)
  zeb_include_root(root)
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# Sets `out` to the include root of the current source folder, made on first use.
# A sub-folder of a library's folder (src/zolmar/solve) is a library of its own,
# named with both folders (zeb_zolmar_solve) and included as "zolmar/solve/x.h".
function(zeb_include_root out)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^\\.\\.")
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  endif()
  string(REPLACE "/" "_" flat "${folder}")
  set(root ${CMAKE_BINARY_DIR}/include/${flat})
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# zeb_library(NAME [SOURCES file...] [LINKS target...])
#
# One library per folder of src/, named by the folder it is declared in. Its
# include root is a directory of the build tree that holds one entry, a link
# `<folder>` to the source folder, so that `#include "<folder>/x.h"` keeps its
# spelling. A library sees its own headers and those of the libraries it links
# (their roots come with them), and nothing else: an include that points up or
# sideways fails to compile. Without SOURCES the library is headers only.
function(zeb_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS")
  zeb_include_root(root)
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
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
function(zeb_include_root out)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

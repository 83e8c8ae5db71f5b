# zeb_library(NAME [SOURCES file...] [LINKS target...])
#
# One library per folder of src/, named by the folder it is declared in; a
# kind's sub-folder (src/zolmar/formats) is named by both (zolmar_formats). Its
# include root is a directory of the build tree that holds one entry, a link
# `<name>` to the source folder, so that `#include "<name>/x.h"` keeps its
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
# A folder below src/ is named by its path there, "/" as "_": the include
# spelling of src/zolmar/formats is "zolmar_formats/", which only the libraries
# that link it see (the kind's own root, "zolmar/", holds the sub-folder too,
# but nothing is included through that spelling).
function(zeb_include_root out)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^\\.\\.")
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  endif()
  string(REPLACE "/" "_" folder "${folder}")
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

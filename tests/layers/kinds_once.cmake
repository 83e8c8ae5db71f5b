# Each kind is described once, in its own folder: outside src/zolmar,
# src/nukanuka and src/kinds no code names one kind's types, constants or
# functions (prose in comments and texts may still say "ZOLMAR" or
# "NukaNuka"). A new kind is then a new folder and a line in src/kinds.
# Run as  cmake -DSRC=src -P kinds_once.cmake
cmake_minimum_required(VERSION 3.20)
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.cpp" "${SRC}/*.h")
set(one_kind "Zolmar[A-Za-z_]|NukaNuka[A-Za-z_]|ZOL_|NUK_|kKindZolmar|kKindNukaNuka")
set(failures "")
foreach(source IN LISTS sources)
  if(source MATCHES "^(zolmar|nukanuka|kinds)/")
    continue()
  endif()
  file(STRINGS "${SRC}/${source}" lines REGEX "${one_kind}")
  foreach(line IN LISTS lines)
    # A line comment says what it likes; only the code before it counts.
    string(REGEX REPLACE "^[ \t]*//.*$" "" code "${line}")
    string(REGEX REPLACE "[ \t]//[^\"]*$" "" code "${code}")
    if(code MATCHES "${one_kind}")
      string(STRIP "${line}" shown)
      string(APPEND failures "src/${source}: ${shown}\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "one kind named outside its folder:\n${failures}")
endif()
message(STATUS "no kind is named outside src/zolmar, src/nukanuka and src/kinds")

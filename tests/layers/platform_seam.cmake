# Directories, the standard streams and raw writes are reached only through
# the FileSystem: no source outside src/platform calls opendir,
# std::filesystem or ::write. Run as  cmake -DSRC=src -P platform_seam.cmake
cmake_minimum_required(VERSION 3.20)
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.cpp" "${SRC}/*.h")
set(failures "")
foreach(source IN LISTS sources)
  if(source MATCHES "^platform/")
    continue()
  endif()
  file(STRINGS "${SRC}/${source}" hits REGEX "opendir|std::filesystem|::write\\(")
  foreach(hit IN LISTS hits)
    string(APPEND failures "src/${source}: ${hit}\n")
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "past the FileSystem seam:\n${failures}")
endif()
message(STATUS "only src/platform reaches directories and the standard streams itself")

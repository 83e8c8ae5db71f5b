# A sub-folder that is a library of its own (src/zolmar/solve) is built on its
# parent (src/zolmar) and links it. The parent's include root is its whole
# folder, so the compiler would let the parent include the sub-folder's
# headers: this check does not. Run as  cmake -DSRC=src -P sub_folder_includes.cmake
cmake_minimum_required(VERSION 3.20)
file(GLOB subLibraries RELATIVE "${SRC}" "${SRC}/*/*/CMakeLists.txt")
list(TRANSFORM subLibraries REPLACE "/CMakeLists.txt$" "")
set(failures "")
foreach(sub IN LISTS subLibraries)
  get_filename_component(parent "${sub}" DIRECTORY)
  file(GLOB sources RELATIVE "${SRC}" "${SRC}/${parent}/*.cpp" "${SRC}/${parent}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${SRC}/${source}" hits REGEX "#include \"${sub}/")
    foreach(hit IN LISTS hits)
      string(APPEND failures "src/${source}: ${hit}\n")
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "a library includes a sub-folder library built on it:\n${failures}")
endif()
message(STATUS "no library includes the sub-folder libraries built on it")

# add_layer(<folder> [USES <folder>...] [LIBRARIES <target>...])
#
# Makes the folder a library, named with "_" for "/". Its files may include only from itself and
# from the folders that it uses, which keeps the includes pointing one way.
function(add_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;LIBRARIES")
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include (\"|<SDL2/)")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^#include \"(.*)/[^/]*\".*" "\\1" from "${include}")
      if(NOT from STREQUAL folder AND NOT from IN_LIST layer_USES)
        message(SEND_ERROR "${file}: ${folder} may not ${include}")
      endif()
    endforeach()
  endforeach()

  string(REPLACE "/" "_" target ${folder})
  list(TRANSFORM layer_USES REPLACE "/" "_")
  add_library(${target} STATIC ${files})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${layer_USES} ${layer_LIBRARIES})
endfunction()

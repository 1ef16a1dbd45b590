# cash5_bake_pictures(<out_var> FILES <png>...)
# Decodes each PNG at build time (tools/bake_picture.cpp) into <name>.rgb in the
# build folder, the form the program holds its pictures in; <out_var> is set
# to those files, ready to be built in with cash5_embed.
function(cash5_bake_pictures out_var)
  cmake_parse_arguments(B "" "" "FILES" ${ARGN})
  if(NOT TARGET bake-picture)
    add_executable(bake-picture ${PROJECT_SOURCE_DIR}/tools/bake_picture.cpp)
    target_link_libraries(bake-picture PRIVATE cash5_gfx)
  endif()
  set(baked "")
  foreach(png IN LISTS B_FILES)
    get_filename_component(name ${png} NAME_WE)
    set(out ${PROJECT_BINARY_DIR}/baked/${name}.rgb)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/baked
      COMMAND bake-picture ${png} ${out}
      DEPENDS bake-picture ${png}
      VERBATIM)
    list(APPEND baked ${out})
  endforeach()
  set(${out_var} ${baked} PARENT_SCOPE)
endfunction()

# The native tools the web edition is baked with: bake-picture (the built-in
# pictures, decoded) and bake-font (the system font's glyphs as FreeType
# renders them natively), from the native build in CASH5_HOST_TOOLS.
set(CASH5_HOST_TOOLS "${PROJECT_SOURCE_DIR}/build/dev" CACHE PATH "The native build that holds bake-picture and bake-font")
foreach(tool bake-picture bake-font)
  if(NOT EXISTS ${CASH5_HOST_TOOLS}/${tool})
    message(FATAL_ERROR "no ${tool} in ${CASH5_HOST_TOOLS}: build it natively first (make web does)")
  endif()
  add_executable(${tool} IMPORTED)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${CASH5_HOST_TOOLS}/${tool})
endforeach()

set(baked_font ${PROJECT_BINARY_DIR}/baked/system_font.bin)
add_custom_command(
  OUTPUT ${baked_font}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/baked
  COMMAND bake-font ${baked_font}
  DEPENDS ${CASH5_HOST_TOOLS}/bake-font
  VERBATIM)
cash5_embed(cash5_baked_font SYMBOL BakedFont FILES ${baked_font})

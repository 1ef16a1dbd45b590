# The image libraries the gfx layer uses (FreeType; libpng, which reads PNG;
# zlib, with which it writes PNG), as one interface target: linked as shared
# libraries, or as static archives into a program whose CASH5_STATIC_LINK
# property is on (linked with -static).
#
# CASH5_STATIC_REPLAY links cash5-replay fully statically: it then starts
# without loading any shared library, which is most of the cost of a short
# script. It is on for the development build, where scripts and benchmarks
# run; the release build, the one installed and packaged, links every program
# dynamically as Debian expects, and so do the sanitizer and valgrind builds,
# which need the shared C library.
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" AND NOT (CASH5_SANITIZE OR CASH5_FUZZ OR CASH5_MEMCHECK))
  set(static_replay_default ON)
else()
  set(static_replay_default OFF)
endif()
option(CASH5_STATIC_REPLAY "Link cash5-replay statically (not for installing)" ${static_replay_default})

add_library(cash5_image_libraries INTERFACE)
if(CASH5_STATIC_REPLAY)
  pkg_check_modules(CASH5_IMAGE_STATIC REQUIRED freetype2 libpng zlib)
  # With -static every -l finds the archive; a group, since the archives use one another.
  set(static_archives "-Wl$<COMMA>--start-group;${CASH5_IMAGE_STATIC_STATIC_LIBRARIES};-Wl$<COMMA>--end-group")
  target_include_directories(cash5_image_libraries
                             INTERFACE $<TARGET_PROPERTY:Freetype::Freetype,INTERFACE_INCLUDE_DIRECTORIES>
                                       $<TARGET_PROPERTY:PNG::PNG,INTERFACE_INCLUDE_DIRECTORIES>)
  set(static_link $<BOOL:$<TARGET_PROPERTY:CASH5_STATIC_LINK>>)
  target_link_libraries(cash5_image_libraries INTERFACE "$<${static_link}:${static_archives}>"
                                                        "$<$<NOT:${static_link}>:Freetype::Freetype;PNG::PNG;ZLIB::ZLIB>")
else()
  target_link_libraries(cash5_image_libraries INTERFACE Freetype::Freetype PNG::PNG ZLIB::ZLIB)
endif()

# cash5_link_statically(<target>): the program is linked with -static when
# CASH5_STATIC_REPLAY is on.
function(cash5_link_statically target)
  if(CASH5_STATIC_REPLAY)
    set_target_properties(${target} PROPERTIES CASH5_STATIC_LINK ON)
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()

# cash5_use_baked_system_font(<target>): the program has the system font's
# table built in (baked at build time by bake-font from the fonts-wine file)
# and reads a font file only for CASH5_FONT; linked dynamically, it opens
# FreeType only then, and links without it (-Wl,--as-needed).
function(cash5_use_baked_system_font target)
  set(table ${PROJECT_BINARY_DIR}/baked/system_font.bin)
  if(NOT TARGET cash5_baked_font)
    # The package's file, whatever CASH5_FONT says where the build runs.
    add_custom_command(
      OUTPUT ${table}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/baked
      COMMAND ${CMAKE_COMMAND} -E env --unset=CASH5_FONT $<TARGET_FILE:bake-font> ${table}
      DEPENDS bake-font
      VERBATIM)
    cash5_embed(cash5_baked_font SYMBOL BakedFont FILES ${table})
  endif()
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/gfx/baked_system_font_or_file.cpp)
  target_link_libraries(${target} PRIVATE cash5_baked_font)
  if(NOT CASH5_STATIC_REPLAY)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/gfx/freetype_on_demand.cpp)
    target_link_options(${target} PRIVATE -Wl,--as-needed)
  endif()
endfunction()

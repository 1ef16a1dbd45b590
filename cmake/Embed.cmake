# cash5_embed(<target> SYMBOL <function> FILES <file>...)
# Builds a library that holds the bytes of the given files, looked up at run
# time by file name: std::span<const std::uint8_t> <function>(std::string_view name).
# The function returns an empty span for a name it does not hold.
function(cash5_embed target)
  cmake_parse_arguments(E "" "SYMBOL" "FILES" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DSYMBOL=${E_SYMBOL} "-DFILES=${E_FILES}"
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake
    DEPENDS ${E_FILES} ${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake
    VERBATIM)
  add_library(${target} STATIC ${out})
endfunction()

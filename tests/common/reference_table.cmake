# A reference table that a reference program writes (gfortran, glpsol): the
# test reads the committed copy, and also the one regenerated at build time
# when the program is installed, which it checks against the committed copy.
#
# kob_reference_table(<test target> <macro prefix> <committed file>
#                     PROGRAM <path or empty> COMMENT <text>
#                     DEPENDS <files...> RUN COMMAND ... [COMMAND ...])
# Inside RUN, @OUTPUT@ stands for the generated file. The test receives
# <prefix>_COMMITTED and, when the table is regenerated, <prefix>_GENERATED.
function(kob_reference_table target prefix committed)
  cmake_parse_arguments(PARSE_ARGV 3 ref "" "PROGRAM;COMMENT" "DEPENDS;RUN")
  target_compile_definitions(${target} PRIVATE ${prefix}_COMMITTED="${committed}")
  if(NOT ref_PROGRAM)
    return()
  endif()
  get_filename_component(name ${committed} NAME)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name})
  list(TRANSFORM ref_RUN REPLACE "@OUTPUT@" "${generated}")
  add_custom_command(OUTPUT ${generated} ${ref_RUN} DEPENDS ${ref_DEPENDS} COMMENT "${ref_COMMENT}" VERBATIM)
  get_filename_component(stem ${committed} NAME_WE)
  add_custom_target(${stem}_table DEPENDS ${generated})
  add_dependencies(${target} ${stem}_table)
  target_compile_definitions(${target} PRIVATE ${prefix}_GENERATED="${generated}")
endfunction()

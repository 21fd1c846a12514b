# Solves every programme of PROGRAMMES with glpsol (GLPSOL) and writes one line
# per programme to OUTPUT: "<name> optimal <objective>", "<name> infeasible",
# "<name> unbounded", or "<name> undecided <primal> <dual>".
# Run with: cmake -DGLPSOL=... -DPROGRAMMES=... -DWORK=... -DOUTPUT=... -P glpsol_reference.cmake
file(GLOB programmes "${PROGRAMMES}/*.lp")
list(SORT programmes)
file(MAKE_DIRECTORY "${WORK}")
set(table "")
foreach(lp IN LISTS programmes)
  get_filename_component(name "${lp}" NAME_WE)
  set(solution "${WORK}/${name}.sol")
  file(REMOVE "${solution}")
  # Without the presolver glpsol writes the final status of every programme.
  execute_process(COMMAND "${GLPSOL}" --lp "${lp}" --nopresol -w "${solution}"
                  OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${solution}")
    message(FATAL_ERROR "glpsol failed on ${lp}")
  endif()
  # The status line of a basic solution: s bas <rows> <columns> <primal> <dual> <objective>
  file(STRINGS "${solution}" status REGEX "^s bas ")
  string(REPLACE " " ";" fields "${status}")
  list(GET fields 4 primal)
  list(GET fields 5 dual)
  list(GET fields 6 objective)
  if(primal STREQUAL "f" AND dual STREQUAL "f")
    string(APPEND table "${name} optimal ${objective}\n")
  elseif(primal STREQUAL "n")
    string(APPEND table "${name} infeasible\n")
  elseif(primal STREQUAL "f" AND dual STREQUAL "n")
    string(APPEND table "${name} unbounded\n")
  else()
    string(APPEND table "${name} undecided ${primal} ${dual}\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${table}")

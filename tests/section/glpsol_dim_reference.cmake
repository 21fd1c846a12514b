# Solves every programme of PROGRAMMES with glpsol (GLPSOL) and writes one line
# per programme to OUTPUT: "<name> optimal <objective> <x1> ... <xN>", or
# "<name> infeasible", "<name> unbounded", "<name> undecided <primal> <dual>".
# Run with: cmake -DGLPSOL=... -DPROGRAMMES=... -DWORK=... -DOUTPUT=... -P glpsol_dim_reference.cmake
file(GLOB programmes "${PROGRAMMES}/*.lp")
list(SORT programmes)
file(MAKE_DIRECTORY "${WORK}")
set(table "")
foreach(lp IN LISTS programmes)
  get_filename_component(name "${lp}" NAME_WE)
  set(solution "${WORK}/${name}.sol")
  file(REMOVE "${solution}")
  # Exact rational arithmetic: the far lower bound of the ultimate steel
  # (rows with right-hand sides near 3.4e7) defeats glpsol's scaling in
  # floating point, which then reports an infeasible vertex as optimal.
  execute_process(COMMAND "${GLPSOL}" --lp "${lp}" --nopresol --exact -w "${solution}"
                  OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${solution}")
    message(FATAL_ERROR "glpsol failed on ${lp}")
  endif()
  # s bas <rows> <columns> <primal> <dual> <objective>, then one line
  # "j <column> <status> <value> <reduced cost>" per column in column order.
  file(STRINGS "${solution}" status REGEX "^s bas ")
  string(REPLACE " " ";" fields "${status}")
  list(GET fields 4 primal)
  list(GET fields 5 dual)
  list(GET fields 6 objective)
  if(primal STREQUAL "f" AND dual STREQUAL "f")
    set(line "${name} optimal ${objective}")
    file(STRINGS "${solution}" columns REGEX "^j ")
    foreach(column IN LISTS columns)
      string(REPLACE " " ";" fields "${column}")
      list(GET fields 3 value)
      string(APPEND line " ${value}")
    endforeach()
    string(APPEND table "${line}\n")
  elseif(primal STREQUAL "n")
    string(APPEND table "${name} infeasible\n")
  elseif(primal STREQUAL "f" AND dual STREQUAL "n")
    string(APPEND table "${name} unbounded\n")
  else()
    string(APPEND table "${name} undecided ${primal} ${dual}\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${table}")

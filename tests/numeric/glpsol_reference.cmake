# Solves every programme of PROGRAMMES with glpsol (GLPSOL) and writes one line
# per programme to OUTPUT: "<name> optimal <objective>", "<name> infeasible",
# "<name> unbounded", or "<name> undecided <primal> <dual>".
# Run with: cmake -DGLPSOL=... -DPROGRAMMES=... -DWORK=... -DOUTPUT=... -P glpsol_reference.cmake
# Optional: -DEXACT=ON solves in exact rational arithmetic (for programmes
# whose scales defeat glpsol's floating-point scaling); -DCOLUMNS=ON appends
# the optimal value of every column, in column order, to an optimal line.
file(GLOB programmes "${PROGRAMMES}/*.lp")
list(SORT programmes)
file(MAKE_DIRECTORY "${WORK}")
set(table "")
foreach(lp IN LISTS programmes)
  get_filename_component(name "${lp}" NAME_WE)
  set(solution "${WORK}/${name}.sol")
  file(REMOVE "${solution}")
  set(exact "")
  if(EXACT)
    set(exact --exact)
  endif()
  # Without the presolver glpsol writes the final status of every programme.
  execute_process(COMMAND "${GLPSOL}" --lp "${lp}" --nopresol ${exact} -w "${solution}"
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
    set(line "${name} optimal ${objective}")
    if(COLUMNS)
      # One line "j <column> <status> <value> <reduced cost>" per column.
      file(STRINGS "${solution}" columns REGEX "^j ")
      foreach(column IN LISTS columns)
        string(REPLACE " " ";" fields "${column}")
        list(GET fields 3 value)
        string(APPEND line " ${value}")
      endforeach()
    endif()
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

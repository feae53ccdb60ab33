# Runs the include check on a small tree (tests/include-check: `upper` links `lower`, `side` stands alone) and
# compares what it reports with what it must report.
# Usage: cmake -DCHECKER=<CheckIncludes.cmake> -P CheckIncludesTest.cmake

set(tree ${CMAKE_CURRENT_LIST_DIR}/include-check)

# Runs the checker; sets `code` and `lines` (the offending includes it printed, sorted).
function(run_check exempt)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DMAP=${tree}/map.txt "-DEXEMPT=${exempt}"
                  -P ${CHECKER}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "[a-z]+/[A-Za-z]+\\.(h|cpp):[0-9]+: [^\n]*" found "${out}${err}")
  list(SORT found)
  set(code ${result} PARENT_SCOPE)
  set(lines "${found}" PARENT_SCOPE)
endfunction()

function(expect what code lines expected_code)
  set(expected ${ARGN})
  set(code_differs FALSE)
  if((expected_code EQUAL 0 AND NOT code EQUAL 0) OR (NOT expected_code EQUAL 0 AND code EQUAL 0))
    set(code_differs TRUE)
  endif()
  if(NOT "${lines}" STREQUAL "${expected}" OR code_differs)
    list(JOIN lines "\n  " got)
    list(JOIN expected "\n  " want)
    message(FATAL_ERROR "${what}: exit ${code}, reported\n  ${got}\nexpected exit ${expected_code} and\n  ${want}")
  endif()
endfunction()

# An upward include, one of an unlinked folder, one of a missing file, each with its line; includes beside the
# file, of a linked folder and of the system pass.
run_check("")
expect("whole tree" "${code}" "${lines}" 1
  "lower/Lower.cpp:2: includes \"upper/Upper.h\" of upper/, which its target does not link"
  "upper/Upper.cpp:3: includes \"side/Side.h\" of side/, which its target does not link"
  "upper/Upper.cpp:4: includes \"lower/Gone.h\", which is no file of the repository")

# A named exemption removes exactly its own include.
run_check("lower/Lower.cpp|upper/Upper.h")
expect("with an exemption" "${code}" "${lines}" 1
  "upper/Upper.cpp:3: includes \"side/Side.h\" of side/, which its target does not link"
  "upper/Upper.cpp:4: includes \"lower/Gone.h\", which is no file of the repository")

# Writes the ctest entries of one test program: one entry per test suite (a process costs more
# under the sanitizers than most tests), and one per test for the suites named in ONE_PER_TEST
# (long ones, so that no entry holds the others up; they start first, before ctest has timed
# them). Run after each link of the program:
#   cmake -D PARAMS=<file setting EXE, OUT, WORKDIR, ENVIRONMENT, ONE_PER_TEST> -P SuiteTests.cmake
# A failing test is named in the entry's output by the test framework itself.
include(${PARAMS})

execute_process(COMMAND ${EXE} --gtest_list_tests
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${result}):\n${errors}")
endif()

# Whether suite $1 is run one test per entry.
function(one_per_test suite out)
  foreach(pattern IN LISTS ONE_PER_TEST)
    if(suite MATCHES "${pattern}")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

set(entries "")
macro(add_entry name filter cost)
  string(APPEND entries
    "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] "
    "ENVIRONMENT [==[${ENVIRONMENT}]==] COST ${cost})\n")
endmacro()

# The listing: "Suite." lines (a comment may follow), each followed by its indented tests.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(split FALSE)
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite ${CMAKE_MATCH_1})
    one_per_test(${suite} split)
    if(NOT split)
      add_entry(${suite} "${suite}.*" 1)
    endif()
  elseif(split AND line MATCHES "^  +([^ ]+)$")
    add_entry(${suite}.${CMAKE_MATCH_1} "${suite}.${CMAKE_MATCH_1}" 10)
  endif()
endforeach()

file(WRITE ${OUT}.new "${entries}")
file(RENAME ${OUT}.new ${OUT})

# The training runs of kel's profile-guided build (cmake -P): writes an 8 MB log of each benchmark
# mix, then runs the instrumented kel over them with the option sets the benchmark times.
#   -DKEL=instrumented kel -DGENLOG=its generator -DPROFILE=profile folder -DWORK=scratch folder
#   -DSTAMP=file written when the profile is complete
foreach(var KEL GENLOG PROFILE WORK STAMP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "train.cmake needs -D${var}=...")
  endif()
endforeach()

# fail_unless(RESULT WHAT): stops the build when a step did not exit with status 0.
macro(fail_unless result what)
  if(NOT "${result}" STREQUAL "0")
    message(FATAL_ERROR "kel profile training: ${what} failed (${result})")
  endif()
endmacro()

file(REMOVE_RECURSE ${WORK} ${STAMP})
file(MAKE_DIRECTORY ${WORK})
foreach(mix small large)
  execute_process(COMMAND ${GENLOG} -s 8M -seed 1 -mix ${mix} ${WORK}/${mix}.kel
                  RESULT_VARIABLE result ERROR_QUIET)
  fail_unless("${result}" "genlog -mix ${mix}")
endforeach()

# -json where this kel has it: it then reads an empty input with status 0.
set(option_sets "-" "-p" "-sort" "-header")
execute_process(COMMAND ${KEL} -json INPUT_FILE /dev/null RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(result STREQUAL "0")
  list(APPEND option_sets "-json")
endif()
# The counts of the generator, of that probe and of any earlier training are dropped.
file(REMOVE_RECURSE ${PROFILE})

# From the scratch folder, which holds no kel.ini: every interface the catalogue turns on is decoded.
foreach(mix small large)
  foreach(options IN LISTS option_sets)
    if(options STREQUAL "-")
      set(options "")
    endif()
    execute_process(COMMAND ${KEL} ${options} -i ${mix}.kel -o /dev/null WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    fail_unless("${result}" "kel ${options} on the ${mix} mix")
  endforeach()
endforeach()

# The profile of main.cpp is there only when the names of the profile files match the objects'.
if(NOT EXISTS "${PROFILE}/core#main.cpp.gcda")
  file(GLOB written RELATIVE ${PROFILE} ${PROFILE}/*.gcda)
  list(LENGTH written count)
  message(FATAL_ERROR "kel profile training: no ${PROFILE}/core#main.cpp.gcda (${count} profile files written)")
endif()
file(REMOVE_RECURSE ${WORK})
file(WRITE ${STAMP} "")

# Runs the catalogue lister into a file and the page check over it.
execute_process(COMMAND ${TITLES} OUTPUT_FILE ${OUT} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PYTHON} ${CHECK} ${HELP_DIR} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the help page check failed")
endif()

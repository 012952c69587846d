# Runs the portrait tool into an empty directory and compares what it draws with
# the shipped files. Called with -DWERKZEUG=<tool> -DDATEN=<data dir> -DZIEL=<scratch dir>.
file(REMOVE_RECURSE "${ZIEL}")
file(MAKE_DIRECTORY "${ZIEL}")
execute_process(COMMAND "${WERKZEUG}" "${ZIEL}" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "portraits failed: ${ergebnis}")
endif()
foreach(name vestrand.bmp karmino.bmp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ZIEL}/${name}" "${DATEN}/${name}"
                  RESULT_VARIABLE verschieden)
  if(NOT verschieden EQUAL 0)
    message(FATAL_ERROR "${name} differs from the shipped file ${DATEN}/${name}")
  endif()
endforeach()
file(REMOVE_RECURSE "${ZIEL}")

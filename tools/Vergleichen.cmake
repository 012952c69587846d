# Runs a tool that draws shipped files into an empty directory and compares what it
# draws with the shipped files, byte for byte. Called with
#   -DWERKZEUG=<tool> [-DVORLAGE=<the tool's input>] -DDATEN=<directory of the shipped files>
#   -DNAMEN=<name,name,...> -DZIEL=<scratch directory>
file(REMOVE_RECURSE "${ZIEL}")
file(MAKE_DIRECTORY "${ZIEL}")
execute_process(COMMAND "${WERKZEUG}" ${VORLAGE} "${ZIEL}" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "${WERKZEUG} failed: ${ergebnis}")
endif()
string(REPLACE "," ";" namen "${NAMEN}")
foreach(name IN LISTS namen)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ZIEL}/${name}" "${DATEN}/${name}"
                  RESULT_VARIABLE verschieden)
  if(NOT verschieden EQUAL 0)
    message(FATAL_ERROR "${name} differs from the shipped file ${DATEN}/${name}")
  endif()
endforeach()
file(REMOVE_RECURSE "${ZIEL}")

# Runs the mono peer both ways. Arguments: MCS, MONO, TOOL (save_peer_tool), SOURCE (SavePeer.cs), WORK (a folder).
file(MAKE_DIRECTORY ${WORK})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message(STATUS "${ARGN}: ${out}${err}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

run(${MCS} -nologo -out:${WORK}/SavePeer.exe ${SOURCE})
foreach(record new full)
  # Written by the game, read by the platform's own formatter.
  run(${TOOL} write-${record} ${WORK}/game-${record}.bin)
  run(${MONO} ${WORK}/SavePeer.exe check-${record} ${WORK}/game-${record}.bin)
  # Written by the platform's formatter, read by the game.
  run(${MONO} ${WORK}/SavePeer.exe write-${record} ${WORK}/mono-${record}.bin)
  run(${TOOL} check-${record} ${WORK}/mono-${record}.bin)
endforeach()

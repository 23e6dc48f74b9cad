# Plays SCRIPTS one after the other, each as a new start of the game, on one fresh data folder below FOLDER.
file(REMOVE_RECURSE ${FOLDER})
foreach(script IN LISTS SCRIPTS)
  execute_process(COMMAND ${PLAYTEST} --data-dir ${FOLDER}/data --shots ${FOLDER} ${script} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Plays the scripts of one folder in the order of their names, each on a device of its own, all over one backend:
#   cmake -DPLAYTEST=... -DSCRIPTS=FOLDER -DWORK=FOLDER -P PlayOnDevices.cmake
# A script's name is its device's: its profile stays in WORK, next to the backend.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB scripts ${SCRIPTS}/*.play)
list(SORT scripts)
if(NOT scripts)
    message(FATAL_ERROR "${SCRIPTS} holds no scripts")
endif()

foreach(script ${scripts})
    cmake_path(GET script STEM device)
    message(STATUS "On the ${device} device")
    execute_process(
        COMMAND ${PLAYTEST} --stop-at-failure --profile ${WORK}/${device} --backend ${WORK}/backend.db ${script}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "The journey broke off on the ${device} device")
    endif()
endforeach()

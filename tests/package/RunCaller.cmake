# Fails unless CALLER, run without a desktop client, says so and ends cleanly.

set(ENV{no_proxy} "*")
execute_process(COMMAND ${EMULATOR} "${CALLER}" TIMEOUT 60
    RESULT_VARIABLE status ERROR_VARIABLE output)

if(output MATCHES "connect: 1 ")
    message(FATAL_ERROR "Port 5505 is taken. Quit the desktop client.")
elseif(NOT status EQUAL 1 OR NOT output MATCHES "is not running.*~HttpApiClient[\r\n]*$")
    message(FATAL_ERROR "The caller ended with \"${status}\":\n${output}")
endif()

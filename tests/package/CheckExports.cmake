# Fails unless LIBRARY exports members of each public class, and nothing else.

if(LIBRARY MATCHES "\\.dll$")
    execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}"
        OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "Name Pointer\\] Table\n(\t[^\n]+\n)+" table "${listing}")
    string(REGEX MATCHALL "\t[^\n]+" lines "${table}")
    list(TRANSFORM lines REPLACE "^.* " "" OUTPUT_VARIABLE symbols)
else()
    execute_process(COMMAND "${NM}" --dynamic --defined-only --format=just-symbols "${LIBRARY}"
        OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+" symbols "${listing}")
endif()

foreach(class Api Call ConnectionInfo Presence String VoicemailData)
    string(LENGTH "${class}" length)
    set(member "^_ZNK?11TolvenarApi${length}${class}")
    list(LENGTH symbols before)
    list(FILTER symbols EXCLUDE REGEX "${member}")
    list(LENGTH symbols after)
    if(before EQUAL after)
        message(FATAL_ERROR "No member of ${class} is exported.")
    endif()
endforeach()

if(symbols)
    list(JOIN symbols "\n" symbols)
    message(FATAL_ERROR "Exported but not public:\n${symbols}")
endif()

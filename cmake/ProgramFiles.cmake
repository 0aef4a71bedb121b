# Run after the orthex program is linked:
#   cmake -DPROGRAM=<program file> -DINI=<res/ORTHEX.INI> -P ProgramFiles.cmake
# Writes the program's SHA-256 beside it (the program checks itself against it at start) and
# puts a settings file beside it when there is none yet; an existing one keeps the user's
# settings.
get_filename_component(dir ${PROGRAM} DIRECTORY)
get_filename_component(name ${PROGRAM} NAME)
file(SHA256 ${PROGRAM} digest)
file(WRITE ${PROGRAM}.sha256 "${digest}  ${name}\n")
if(NOT EXISTS ${dir}/ORTHEX.INI)
    file(COPY ${INI} DESTINATION ${dir})
endif()

# Writes OUTPUT as a C++ source defining `extern const char SYMBOL[]` with the bytes of the files
# in INPUTS, one after the other (each followed by a line break).
set(bytes "")
foreach(input ${INPUTS})
    file(READ ${input} content HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," part "${content}")
    string(APPEND bytes "${part}'\\n',\n")
endforeach()
file(WRITE ${OUTPUT}
    "// Generated from the string table sources; do not edit.\n"
    "extern const char ${SYMBOL}[];\n"
    "const char ${SYMBOL}[] = {${bytes} '\\0'};\n")

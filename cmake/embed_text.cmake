# Writes OUTPUT, a C++ source whose function FUNCTION (in namespace NAMESPACE) returns the text of INPUT
# byte for byte, so that a shader can live in a file of its own and still be part of the program. The file is
# rewritten only when its text changes.
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DFUNCTION=<name> -DNAMESPACE=<a::b> -DHEADER=<include> -P embed_text.cmake

file(READ ${INPUT} text)
string(FIND "${text}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds the raw string's end marker )embedded\"")
endif()
get_filename_component(inputName ${INPUT} NAME)
set(source "// Made by cmake/embed_text.cmake from ${inputName} when the program is built; edit that file.\n\n")
string(APPEND source "#include \"${HEADER}\"\n\nnamespace ${NAMESPACE} {\n\n")
string(APPEND source "const char* ${FUNCTION}() noexcept {\n    return R\"embedded(${text})embedded\";\n}\n\n")
string(APPEND source "} // namespace ${NAMESPACE}\n")
file(WRITE ${OUTPUT}.new "${source}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)

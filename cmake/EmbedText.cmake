# Writes OUTPUT, a C++ source whose function NAMESPACE::FUNCTION() returns the text of INPUT as one
# string constant (declared in HEADER), so a program carries a data file without reading it at run time.
file(READ "${INPUT}" text)
set(delimiter "qmtext")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw-string delimiter )${delimiter}\"")
endif()
get_filename_component(input_name "${INPUT}" NAME)
set(source "// Generated from ${input_name} at build time by EmbedText.cmake; change the data file, not this one.
#include \"${HEADER}\"

namespace ${NAMESPACE} {

std::string_view ${FUNCTION}()
{
    static constexpr char kText[] = R\"${delimiter}(${text})${delimiter}\";
    return {kText, sizeof kText - 1};
}

} // namespace ${NAMESPACE}
")
# Replace the file only when it changes, so an unchanged data file triggers no recompilation.
file(WRITE "${OUTPUT}.new" "${source}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

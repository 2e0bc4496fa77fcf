# Writes OUTPUT, a C++ source that carries the JASS library table INPUT as one string constant,
# so the program needs no data file to know the library.
file(READ "${INPUT}" table)
string(FIND "${table}" ")jassapi\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw-string delimiter )jassapi\"")
endif()
set(source "// Generated from jass-api.tsv at build time by EmbedJassApi.cmake; change the table, not this file.
#include \"aids/JassApi.h\"

namespace qm {

std::string_view jassApiText()
{
    static constexpr char kTable[] = R\"jassapi(${table})jassapi\";
    return {kTable, sizeof kTable - 1};
}

} // namespace qm
")
# Replace the file only when it changes, so an unchanged table triggers no recompilation.
file(WRITE "${OUTPUT}.new" "${source}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

// The JASS library's declarations (types, natives, functions, globals) as the program carries them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class ApiKind { Type, Native, Function, Global };

struct ApiDeclaration {
    ApiKind kind = ApiKind::Type;
    std::string name;
    std::string type;       // the parent of a type, the return type of a native or function, a global's type
    std::string parameters; // "nothing" or "type name" pairs joined by ","; empty for types and globals
    bool isConstant = false;
    bool isArray = false;

    bool callable() const { return kind == ApiKind::Native || kind == ApiKind::Function; }
    bool takesNothing() const { return parameters == "nothing"; }
    bool operator==(const ApiDeclaration &) const = default;
};

// A table line that does not have the form of a declaration; the message names the line.
class EJassApiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the table format: one declaration a line, tab-separated, "type NAME PARENT",
// "native|function NAME RETURNS PARAMETERS FLAGS", "global NAME TYPE FLAGS"; FLAGS is "-" or
// "constant"/"array" joined by ",". Empty lines are skipped; anything else malformed throws.
std::vector<ApiDeclaration> parseJassApi(std::string_view table);

// The table built into the program (data/jass-api.tsv at build time), in declaration order.
std::string_view jassApiText();
std::vector<ApiDeclaration> jassApi();

} // namespace qm

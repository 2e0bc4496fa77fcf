// The declarations of one script and the declaration a name at a position refers to: what navigation builds on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace jass {

enum class DeclarationKind : std::uint8_t { Type, Global, Constant, Native, Function, Local, Parameter };

// "type", "global", "constant", "native", "function", "local", "parameter".
std::string_view kindName(DeclarationKind kind);

inline constexpr std::uint32_t kNoIndex = UINT32_MAX;

// One declared name. Its texts point into the index that holds it and live as long as that index.
struct Declaration {
    DeclarationKind kind = DeclarationKind::Global;
    std::string_view name;
    // A type's parent; a variable's or parameter's type; a native's or function's return type
    // ("nothing" included). Empty where a broken declaration does not say.
    std::string_view type;
    std::uint32_t line = 0;   // of the name, from 1; 0 for the game library's declarations
    std::uint32_t column = 0; // byte column of the name's first character, from 1
    bool isArray = false;
    bool isConstant = false;  // a constant global, native or function
    // Natives and functions: their own entry in functions(); locals and parameters: their function's.
    std::uint32_t function = kNoIndex;
};

// A native's or function's extent. Its parameters, then its locals, are the declarations right after
// its own: parameters [declaration + 1, declaration + 1 + parameterCount), locals up to memberEnd.
struct FunctionSpan {
    std::uint32_t declaration = 0;
    std::uint32_t firstLine = 0; // the header's line
    std::uint32_t lastLine = 0;  // the endfunction's line; a native's, its header's; an unclosed
                                 // function's, the line before the next declaration or the last line
    std::uint32_t parameterCount = 0;
    std::uint32_t memberEnd = 0;
};

class ScriptIndex;

// Where a name leads: a declaration of the script's own index or of the game library's; none when
// `declaration` is null (a keyword, a literal, an unknown name).
struct Definition {
    const ScriptIndex *index = nullptr;
    const Declaration *declaration = nullptr;
    bool inLibrary = false;

    explicit operator bool() const { return declaration != nullptr; }
};

// A name in a line of text: its first byte column (from 1) and its spelling.
struct NameSpan {
    std::uint32_t column = 0;
    std::string_view text;
};

// The name at a column of one line: the identifier that the column stands on or directly after
// (keywords, literals and comments are no names). The text points into `lineText`.
std::optional<NameSpan> nameAt(std::string_view lineText, std::uint32_t column);

// An immutable index of a script, or of the game library. Building never fails: broken code gives
// whatever declarations stay recognisable, and bytes that are no JASS give none. Move-only (texts
// point into it); share a finished one through a shared_ptr to const.
class ScriptIndex {
public:
    ScriptIndex();
    ScriptIndex(ScriptIndex &&) noexcept;
    ScriptIndex &operator=(ScriptIndex &&) noexcept;
    ~ScriptIndex();

    // Reads a script's whole text (lines end with LF, CR LF or a lone CR). Names the script does not
    // declare are looked up in `library` (which may be null).
    static ScriptIndex build(std::string text, std::shared_ptr<const ScriptIndex> library);

    // The game library from its declaration table (the format of LibraryTable.h); rows that do not
    // read are left out.
    static ScriptIndex fromLibraryTable(std::string_view table);

    // Every declaration in the order of the text; a native or function is followed by its
    // parameters and then its locals.
    const std::vector<Declaration> &declarations() const { return declarations_; }
    // Natives and functions in the order of the text.
    const std::vector<FunctionSpan> &functions() const { return functions_; }
    std::span<const Declaration> parametersOf(const FunctionSpan &function) const;
    std::span<const Declaration> localsOf(const FunctionSpan &function) const;

    // The function whose lines (header to endfunction) hold the line; null outside every function.
    const FunctionSpan *functionAt(std::uint32_t line) const;

    // The first top-level declaration (type, global, native, function) of a name in this index.
    const Declaration *find(std::string_view name) const;

    // What a name used at line, column refers to, with JASS scoping: inside a function its
    // parameters and the locals declared on earlier lines hide the script's globals and functions,
    // which hide the library's names. A name declared twice leads to its first declaration.
    Definition resolve(std::string_view name, std::uint32_t line, std::uint32_t column) const;
    // resolve() for the name at the column of a line whose current text is `lineText`.
    Definition definitionAt(std::string_view lineText, std::uint32_t line, std::uint32_t column) const;

    // How the outline shows a declaration: "Name(integer a, unit u) returns real" for natives and
    // functions ("Name() returns nothing" when they take nothing), "integer array counts" for
    // variables, "Name extends handle" for types.
    std::string signature(const Declaration &declaration) const;

    const std::shared_ptr<const ScriptIndex> &library() const { return library_; }

private:
    friend class DeclarationReader;
    friend class LibraryReader;

    // Stores a text for the index's lifetime and returns a view of the stored copy.
    std::string_view keep(std::string_view text);
    // Builds the name lookup once every declaration is in.
    void finish();

    std::vector<Declaration> declarations_;
    std::vector<FunctionSpan> functions_;
    std::vector<std::unique_ptr<char[]>> textChunks_;
    std::size_t chunkUsed_ = 0;
    std::size_t chunkSize_ = 0;
    std::unordered_map<std::string_view, std::uint32_t> topLevel_; // name -> first declaration
    std::shared_ptr<const ScriptIndex> library_;
};

} // namespace jass

// The script index's storage, name lookup with JASS scoping, and the outline's signature texts.
#include "jass/ScriptIndex.h"

#include "jass/Diagnostics.h"
#include "jass/Lexer.h"

#include <algorithm>
#include <cstring>

namespace jass {

// The switch covers every enumerator. "?" is reached only for a value outside the enum.
std::string_view kindName(DeclarationKind kind)
{
    switch (kind) {
    case DeclarationKind::Type: return "type";
    case DeclarationKind::Global: return "global";
    case DeclarationKind::Constant: return "constant";
    case DeclarationKind::Native: return "native";
    case DeclarationKind::Function: return "function";
    case DeclarationKind::Local: return "local";
    case DeclarationKind::Parameter: return "parameter";
    }
    return "?";
}

// The line is lexed with a throwaway name table and muted diagnostics, so looking up a name
// changes no shared state and reports nothing.
std::optional<NameSpan> nameAt(std::string_view lineText, std::uint32_t column)
{
    // The lexer reads strings, rawcodes and comments, so a word inside them is no name.
    const std::string line(lineText); // the lexer needs a NUL after the text
    NameTable names;
    Diagnostics diagnostics;
    diagnostics.setMuted(true);
    Lexer lexer(line, names, diagnostics);
    // The lexer's columns do not count a leading UTF-8 BOM, so 3 is added back to match the byte
    // columns of lineText.
    const std::uint32_t shift = lineText.starts_with("\xEF\xBB\xBF") ? 3 : 0; // the lexer skips a BOM
    // Tokens are read in order until one starts after the column. An identifier matches when the
    // column is on it or just after it. For example, "ab" at column 5 with length 2 matches
    // columns 5 to 7.
    for (Token token = lexer.next(); token.kind != TokenKind::End && token.kind != TokenKind::Newline;
         token = lexer.next()) {
        const std::uint32_t first = token.column + shift;
        if (first > column)
            break;
        if (token.kind == TokenKind::Identifier && column <= first + token.length)
            return NameSpan{first, lineText.substr(token.offset, token.length)};
    }
    return std::nullopt;
}

ScriptIndex::ScriptIndex() = default;
ScriptIndex::ScriptIndex(ScriptIndex &&) noexcept = default;
ScriptIndex &ScriptIndex::operator=(ScriptIndex &&) noexcept = default;
ScriptIndex::~ScriptIndex() = default;

std::string_view ScriptIndex::keep(std::string_view text)
{
    // Chunks never move, so the views stay valid when the index itself is moved.
    static constexpr std::size_t kChunkSize = 64 * 1024;
    // An empty text returns an empty view and allocates nothing.
    if (text.empty())
        return {};
    // When the current chunk lacks room, a new chunk of at least 64 KiB, or of the text's size if
    // that is larger, is started. The rest of the old chunk is left unused. Both counters start at
    // 0, so the first text always allocates.
    if (chunkSize_ - chunkUsed_ < text.size()) {
        chunkSize_ = std::max(kChunkSize, text.size());
        textChunks_.push_back(std::make_unique<char[]>(chunkSize_));
        chunkUsed_ = 0;
    }
    char *stored = textChunks_.back().get() + chunkUsed_;
    std::memcpy(stored, text.data(), text.size());
    chunkUsed_ += text.size();
    return {stored, text.size()};
}

void ScriptIndex::finish()
{
    // Half the declarations is only a size estimate for the map. Locals and parameters are not
    // added to it.
    topLevel_.reserve(declarations_.size() / 2);
    for (std::uint32_t i = 0; i < declarations_.size(); ++i) {
        const Declaration &d = declarations_[i];
        // emplace does not replace an existing key, so a name declared twice maps to its first
        // declaration.
        if (d.kind != DeclarationKind::Local && d.kind != DeclarationKind::Parameter)
            topLevel_.emplace(d.name, i); // keeps the first
    }
}

std::span<const Declaration> ScriptIndex::parametersOf(const FunctionSpan &function) const
{
    // This relies on the layout in which a function's parameters directly follow its own
    // declaration.
    return {declarations_.data() + function.declaration + 1, function.parameterCount};
}

std::span<const Declaration> ScriptIndex::localsOf(const FunctionSpan &function) const
{
    const std::uint32_t first = function.declaration + 1 + function.parameterCount;
    // Locals follow the parameters up to memberEnd. For example, with declaration 10, 2 parameters
    // and memberEnd 15, the locals are entries 13 and 14.
    return {declarations_.data() + first, function.memberEnd - first};
}

const FunctionSpan *ScriptIndex::functionAt(std::uint32_t line) const
{
    auto after = std::upper_bound(functions_.begin(), functions_.end(), line,
                                  [](std::uint32_t l, const FunctionSpan &f) { return l < f.firstLine; });
    if (after == functions_.begin())
        return nullptr;
    const FunctionSpan &candidate = *(after - 1);
    return line <= candidate.lastLine ? &candidate : nullptr;
}

const Declaration *ScriptIndex::find(std::string_view name) const
{
    const auto found = topLevel_.find(name);
    return found == topLevel_.end() ? nullptr : &declarations_[found->second];
}

Definition ScriptIndex::resolve(std::string_view name, std::uint32_t line, std::uint32_t column) const
{
    if (const FunctionSpan *function = functionAt(line)) {
        // Members are scanned in order, so the first matching parameter or visible local wins.
        for (std::uint32_t i = function->declaration + 1; i < function->memberEnd; ++i) {
            const Declaration &member = declarations_[i];
            if (member.name != name)
                continue;
            // A local is bound once its declaration line is read: its own initialiser still sees
            // the global of the same name, but its name leads to itself.
            const bool itself = member.line == line && member.column == column;
            // Parameters are visible on every line. A local is visible only from later lines, or
            // at its own name. The same name elsewhere on its declaration line, such as in its
            // initialiser, falls through to the script's top-level names.
            if (member.kind == DeclarationKind::Parameter || member.line < line || itself)
                return {this, &member, false};
        }
    }
    if (const Declaration *own = find(name))
        return {this, own, false};
    // The library is consulted only when the script has no top-level declaration of the name. Its
    // Definition points at the library's index.
    if (library_) {
        if (const Declaration *fromLibrary = library_->find(name))
            return {library_.get(), fromLibrary, true};
    }
    return {};
}

Definition ScriptIndex::definitionAt(std::string_view lineText, std::uint32_t line, std::uint32_t column) const
{
    const std::optional<NameSpan> name = nameAt(lineText, column);
    // The name's starting column, not the clicked column, is passed on, so resolve's "itself" test
    // can match the declaration's column.
    return name ? resolve(name->text, line, name->column) : Definition{};
}

std::string ScriptIndex::signature(const Declaration &declaration) const
{
    std::string text;
    switch (declaration.kind) {
    case DeclarationKind::Type:
        text.append(declaration.name);
        if (!declaration.type.empty())
            text.append(" extends ").append(declaration.type);
        return text;
    case DeclarationKind::Native:
    case DeclarationKind::Function: {
        text.append(declaration.name).append("(");
        bool first = true;
        // For natives and functions, declaration.function indexes functions_, and its parameters
        // come from the adjacent declarations.
        for (const Declaration &parameter : parametersOf(functions_[declaration.function])) {
            if (!first)
                text.append(", ");
            first = false;
            text.append(parameter.type).append(" ").append(parameter.name);
        }
        text.append(")");
        // An empty type means the header did not say, so no returns clause is shown.
        if (!declaration.type.empty())
            text.append(" returns ").append(declaration.type);
        return text;
    }
    // Globals, constants, locals and parameters all take the variable form, such as "constant
    // integer array counts".
    default:
        if (declaration.isConstant)
            text.append("constant ");
        text.append(declaration.type);
        if (declaration.isArray)
            text.append(" array");
        text.append(" ").append(declaration.name);
        return text;
    }
}

} // namespace jass

// Builds a script's index from the lexer's tokens: reads the declaration lines and passes over statements.
//
// The checker's parser checks every expression against the declarations it has seen, which the index
// does not need; this reader takes the same tokens line by line and looks only at the lines that
// declare something, recovering as the checker does: a declaration inside a function body closes the
// function, a function or native inside a globals block closes the block.
#include "jass/Diagnostics.h"
#include "jass/Lexer.h"
#include "jass/ScriptIndex.h"

#include <limits>

namespace jass {

class DeclarationReader {
public:
    DeclarationReader(ScriptIndex &index, std::string_view text)
        : index_(index), lexer_(text, names_, diagnostics_), bomShift_(text.starts_with("\xEF\xBB\xBF") ? 3 : 0)
    {
        diagnostics_.setMuted(true); // errors are the checker's business; junk must not cost messages
    }

    void run()
    {
        while (readLine())
            declarationLine();
        closeFunction(lexer_.linesRead());
    }

private:
    // A declaration line has a few dozen tokens at most; the rest of a longer line is passed over.
    static constexpr std::size_t kMaxLineTokens = 256;

    bool readLine()
    {
        tokens_.clear();
        for (;;) {
            const Token token = lexer_.next();
            if (token.kind == TokenKind::End)
                return !tokens_.empty();
            if (token.kind == TokenKind::Newline) {
                if (!tokens_.empty())
                    return true;
                continue;
            }
            if (tokens_.size() < kMaxLineTokens)
                tokens_.push_back(token);
        }
    }

    TokenKind kindAt(std::size_t i) const { return i < tokens_.size() ? tokens_[i].kind : TokenKind::Newline; }
    bool isWord(std::size_t i) const { return kindAt(i) == TokenKind::Identifier; }

    std::string_view keepText(const Token &token)
    {
        if (token.name >= kept_.size())
            kept_.resize(names_.size());
        std::string_view &kept = kept_[token.name];
        if (kept.empty())
            kept = index_.keep(names_[token.name].text);
        return kept;
    }

    std::uint32_t add(DeclarationKind kind, const Token &name, std::string_view type)
    {
        Declaration declaration;
        declaration.kind = kind;
        declaration.name = keepText(name);
        declaration.type = type;
        declaration.line = name.line;
        declaration.column = name.column + (name.line == 1 ? bomShift_ : 0);
        index_.declarations_.push_back(declaration);
        return static_cast<std::uint32_t>(index_.declarations_.size() - 1);
    }

    void declarationLine()
    {
        const std::uint32_t line = tokens_.front().line;
        std::size_t i = 0;
        const bool isConstant = kindAt(0) == TokenKind::KwConstant;
        if (isConstant)
            i = 1;
        switch (kindAt(i)) {
        case TokenKind::KwFunction:
        case TokenKind::KwNative:
            closeFunction(line - 1);
            inGlobals_ = false;
            readFunction(i + 1, line, isConstant, kindAt(i) == TokenKind::KwNative);
            return;
        case TokenKind::KwType:
            closeFunction(line - 1);
            if (isWord(i + 1) && kindAt(i + 2) == TokenKind::KwExtends)
                add(DeclarationKind::Type, tokens_[i + 1], isWord(i + 3) ? keepText(tokens_[i + 3]) : "");
            return;
        case TokenKind::KwGlobals:
            closeFunction(line - 1);
            inGlobals_ = true;
            return;
        case TokenKind::KwEndglobals: inGlobals_ = false; return;
        case TokenKind::KwEndfunction: closeFunction(line); return;
        case TokenKind::KwLocal:
            // "constant local" is a mistake the checker reads as a local; "local" in globals, as a global.
            readVariable(i + 1, inBody_ ? DeclarationKind::Local : DeclarationKind::Global, false);
            return;
        case TokenKind::Identifier:
            // A local without "local" reads as a local, as the checker reads it.
            if (inBody_ && !isConstant && (isWord(i + 1) || kindAt(i + 1) == TokenKind::KwArray))
                readVariable(i, DeclarationKind::Local, false);
            else if (inGlobals_ && !inBody_)
                readVariable(i, isConstant ? DeclarationKind::Constant : DeclarationKind::Global, isConstant);
            return;
        default: return;
        }
    }

    // "TYPE [array] NAME ..." from token i.
    void readVariable(std::size_t i, DeclarationKind kind, bool isConstant)
    {
        if ((kind == DeclarationKind::Global && !inGlobals_) || (kind == DeclarationKind::Local && openFunction_ == kNoIndex))
            return; // a local of a function without a name belongs nowhere
        if (!isWord(i))
            return;
        const std::size_t type = i++;
        const bool isArray = kindAt(i) == TokenKind::KwArray;
        if (isArray)
            ++i;
        if (!isWord(i))
            return;
        Declaration &added = index_.declarations_[add(kind, tokens_[i], keepText(tokens_[type]))];
        added.isArray = isArray;
        added.isConstant = isConstant;
        if (kind == DeclarationKind::Local) {
            added.function = openFunction_;
            index_.functions_[openFunction_].memberEnd = static_cast<std::uint32_t>(index_.declarations_.size());
        }
    }

    // "NAME takes nothing|TYPE NAME, ... returns TYPE|nothing" from token i; as much as reads.
    void readFunction(std::size_t i, std::uint32_t line, bool isConstant, bool isNative)
    {
        inBody_ = !isNative;
        if (!isWord(i))
            return; // a function without a name: its body is passed over
        const std::uint32_t own = add(isNative ? DeclarationKind::Native : DeclarationKind::Function, tokens_[i], "");
        const auto functionIndex = static_cast<std::uint32_t>(index_.functions_.size());
        index_.declarations_[own].isConstant = isConstant;
        index_.declarations_[own].function = functionIndex;
        FunctionSpan span;
        span.declaration = own;
        span.firstLine = line;
        span.lastLine = line;
        ++i;
        if (kindAt(i) == TokenKind::KwTakes) {
            ++i;
            if (kindAt(i) == TokenKind::KwNothing) {
                ++i;
            } else {
                while (isWord(i) && isWord(i + 1)) {
                    const std::uint32_t parameter = add(DeclarationKind::Parameter, tokens_[i + 1], keepText(tokens_[i]));
                    index_.declarations_[parameter].function = functionIndex;
                    ++span.parameterCount;
                    i += 2;
                    if (kindAt(i) != TokenKind::Comma)
                        break;
                    ++i;
                }
            }
            // The checker accepts "return" here too, with an error.
            if (kindAt(i) == TokenKind::KwReturns || kindAt(i) == TokenKind::KwReturn) {
                if (isWord(i + 1) || kindAt(i + 1) == TokenKind::KwNothing)
                    index_.declarations_[own].type = keepText(tokens_[i + 1]);
            }
        }
        span.memberEnd = static_cast<std::uint32_t>(index_.declarations_.size());
        index_.functions_.push_back(span);
        if (!isNative)
            openFunction_ = functionIndex;
    }

    void closeFunction(std::uint32_t lastLine)
    {
        if (openFunction_ != kNoIndex) {
            FunctionSpan &span = index_.functions_[openFunction_];
            span.lastLine = std::max(span.firstLine, lastLine);
        }
        openFunction_ = kNoIndex;
        inBody_ = false;
    }

    ScriptIndex &index_;
    NameTable names_;
    Diagnostics diagnostics_;
    Lexer lexer_;
    const std::uint32_t bomShift_;
    std::vector<Token> tokens_;
    std::vector<std::string_view> kept_; // each spelling kept once, by name id
    bool inGlobals_ = false;
    bool inBody_ = false; // inside a function body, named or not
    std::uint32_t openFunction_ = kNoIndex;
};

ScriptIndex ScriptIndex::build(std::string text, std::shared_ptr<const ScriptIndex> library)
{
    ScriptIndex index;
    index.library_ = std::move(library);
    // Token offsets are 32-bit; a text of 4 GB is no script.
    if (text.size() < std::numeric_limits<std::uint32_t>::max())
        DeclarationReader(index, text).run();
    index.finish();
    return index;
}

} // namespace jass

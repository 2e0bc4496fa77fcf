// Checks one file in a single pass: parses it line by line and checks names and types as it goes.
#pragma once

#include "jass/CheckOptions.h"
#include "jass/Diagnostics.h"
#include "jass/GamePatch.h"
#include "jass/Lexer.h"
#include "jass/PatchNeeds.h"
#include "jass/Scope.h"

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

namespace jass {

// The checker keeps no recursion whose depth follows the input except the expression parser, which
// stops with an error past this nesting depth (parentheses, calls, unary operators).
inline constexpr std::uint32_t kMaxExpressionDepth = 400;

// Most arguments a call may pass; the game's virtual machine refuses more.
inline constexpr std::uint32_t kMaxArguments = 31;

class FileChecker {
public:
    FileChecker(Scope& scope, std::uint32_t fileIndex, std::string_view text, const CheckOptions& options,
                Diagnostics& diagnostics);

    // Checks the whole file, declaring its types, globals and functions into the scope; returns
    // the number of lines read.
    std::uint32_t run();

    // Collects every library name the file uses into `needs` (which must outlive the run).
    void collectPatchNeeds(PatchNeeds* needs) { patchNeeds_ = needs; }

private:
    enum class Section { Top, Globals, Function };
    enum class BlockKind { Function, If, Loop };

    // An open block with what the missing-return rule needs to know about it.
    struct Block {
        BlockKind kind;
        Token opener;
        bool hasElse = false;
        bool branchReturns = false;     // the statements of the current branch so far end in a return
        bool allBranchesReturn = true;  // every finished branch of this if returned
        bool containsReturn = false;    // a return stands somewhere inside
        bool hasExitwhen = false;       // a loop that an exitwhen of its own can leave
    };

    struct Local {
        NameId name;
        TypeId type;
        std::uint32_t line;
        bool isArray;
        bool isParameter;
        bool assigned;       // initialised, a parameter, or set on an earlier line
        bool reportedUnset;  // "read before set" already said
    };

    // A parsed expression: its type and where it starts. `code` names the function of a
    // `function F` value, `called` the function a call expression calls.
    struct Value {
        TypeId type = builtin::Error;
        std::uint32_t line = 0;
        std::uint32_t column = 0;
        FunctionId code = kNone;
        FunctionId called = kNone;
    };

    struct Signature {
        Token name;
        bool named = false;
        TypeId returns = builtin::Nothing;
        std::vector<Parameter> parameters;
        std::vector<Token> parameterTokens;
        std::vector<Token> parameterTypeTokens;
    };

    // Tokens and lines (FileChecker.cpp)
    void advance();
    const Token& peek();
    bool atLineEnd() const { return tok_.kind == TokenKind::Newline || tok_.kind == TokenKind::End; }
    void endLine();
    void skipRestOfLine();
    void report(const Token& at, std::string message);
    void reportAt(std::uint32_t line, std::uint32_t column, std::string message);
    void syntaxError(const Token& at, std::string message);
    std::string_view text(const Token& token) const { return lexer_.text(token); }
    std::string nameOf(const Token& token) const { return std::string(text(token)); }
    std::string describeToken(const Token& token) const;
    void topLevelLine();
    void finishAtEnd();

    // The game patch rule (PatchRule.cpp)
    void setUpPatchRule();
    void readPatchAnnotation();
    void noteLibraryUseSlow(const Token& name, std::uint32_t declaredIn);
    // A use of a type, function or global declared in file `declaredIn`.
    void noteLibraryUse(const Token& name, std::uint32_t declaredIn)
    {
        if (patchRuleOn_ || patchNeeds_)
            noteLibraryUseSlow(name, declaredIn);
    }

    // Declarations (Declarations.cpp)
    void parseTypeDeclaration();
    void openGlobals();
    void globalsLine();
    void parseGlobalDeclaration(bool isConstant);
    void parseNative(const Token& start, bool isConstant);
    void parseFunctionHeader(const Token& start, bool isConstant);
    bool parseSignature(Signature& signature);
    bool parseTypeName(TypeId& type, std::string_view what);
    // The start of a variable declaration, shared by globals and locals: "TYPE [array] NAME".
    struct VariableHead {
        Token typeToken;
        TypeId type;
        bool isArray;
        Token name;
    };
    // Reads the head, reporting code arrays; a faulty head is reported and its line skipped (no value).
    std::optional<VariableHead> parseVariableHead(std::string_view what);
    bool claimGlobalName(const Token& name, std::string_view what);
    bool isReservedName(const Token& name);
    void undefinedType(const Token& name);
    void reportTypeHiddenByVariable(const Token& typeToken, const Local& variable);

    // Function bodies (Statements.cpp)
    void functionLine();
    void parseStatement();
    void parseLocal(const Token& start);
    void parseSet();
    void parseAssignment();
    void parseCallStatement();
    void parseIf();
    void parseElse(bool isElseif);
    void parseLoop();
    void parseExitwhen();
    void parseReturn();
    void closeBlock(BlockKind kind);
    void endFunction();
    void abandonFunction(const Token& at);
    void popBlock();
    void closeNestedBlocks(std::size_t keep, const Token& at);
    void checkCondition(const Value& condition, std::string_view statement);
    void checkReturnValue(const Value& value);
    void markStatement() { statementSeen_ = true; }
    Local* findLocal(NameId name);
    std::string functionLabel() const;

    // Expressions (Expressions.cpp)
    const CheckOptions& options() const;
    Value parseExpression();
    Value parseBinary(int minPrecedence);
    Value parseUnary();
    Value parsePrimary();
    Value parseCall();
    Value parseCodeValue();
    Value parseVariable();
    Value parseArrayElement();
    Value failed() const { return Value{}; }
    Value at(const Token& token, TypeId type) const;
    void undeclaredVariable(const Token& name);
    void undeclaredFunction(const Token& name);
    void checkAssignment(const Value& value, TypeId target, std::string_view targetName);
    // Reads "= value" after a declared variable, if there is one (true then), checking the value against
    // the variable's type; `insideInitialiser` is set while the value is read; `arrayRule` is said when
    // an array is given one.
    // Reads the condition after if or elseif (the keyword, already read) and the then that ends the line.
    void parseConditionAndThen(std::string_view keyword);
    bool parseInitialValue(const Token& name, TypeId type, bool isArray, bool& insideInitialiser,
                           std::string_view arrayRule);
    void checkIndex(const Value& index, std::string_view arrayName);
    std::string noValueMessage(const Value& value) const;

    Scope& scope_;
    const std::uint32_t file_;
    const CheckOptions fileOptions_;
    Diagnostics& diagnostics_;
    Lexer lexer_;
    Token tok_;
    Token ahead_;
    bool hasAhead_ = false;
    bool lineBroken_ = false;

    Section section_ = Section::Top;
    bool seenFunction_ = false;
    Token globalsOpener_;
    std::uint32_t firstGlobalsLine_ = 0;
    std::uint32_t stamp_ = 0;
    bool inGlobalsInitialiser_ = false;

    // The function being checked
    Token functionOpener_;
    NameId functionName_ = kNone;
    FunctionId functionId_ = kNone;
    TypeId functionReturns_ = builtin::Nothing;
    bool functionIsConstant_ = false;
    CheckOptions functionOptions_;
    bool statementSeen_ = false;
    bool inLocalInitialiser_ = false;
    std::vector<Local> locals_;
    std::vector<Block> blocks_;
    std::uint32_t openIfs_ = 0;
    std::uint32_t openLoops_ = 0;
    bool hasPendingReturn_ = false;
    Value pendingReturn_;

    // The game patch rule
    const std::string_view text_;
    const PatchTable* patches_ = nullptr; // read on the first library use that needs it
    std::optional<GamePatch> targetPatch_;
    bool patchRuleOn_ = false;           // a target patch is set and the file is no library file
    bool isLibraryFile_ = false;
    PatchNeeds* patchNeeds_ = nullptr;
    std::uint32_t annotationSeen_ = 0;   // the line of the last annotation read for the patch
    std::vector<std::uint16_t> patchRanks_; // NameId -> 0 not looked up, 1 not in the table, rank + 2

    std::uint32_t depth_ = 0;
    NameId conditionName_;
    NameId filterName_;
    NameId aliasName_;
};

} // namespace jass

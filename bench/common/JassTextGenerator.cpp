// Generates JASS text from a fixed seed: function blocks built of randomly chosen statements.
#include "JassTextGenerator.h"

#include <array>
#include <cctype>
#include <random>
#include <string_view>

namespace qm::bench {

namespace {

// A library function with the number of arguments call() writes for it.
struct LibraryCall {
    std::string_view name;
    int arity;
};

constexpr std::array<LibraryCall, 24> kCalls = {{
    {"GetUnitX", 1}, {"GetUnitY", 1}, {"GetTriggerUnit", 0}, {"GetUnitTypeId", 1}, {"CreateGroup", 0},
    {"DisplayTextToPlayer", 4}, {"SetUnitPosition", 3}, {"KillUnit", 1}, {"GetOwningPlayer", 1},
    {"Player", 1}, {"I2S", 1}, {"R2I", 1}, {"GroupAddUnit", 2}, {"DestroyGroup", 1}, {"TimerStart", 4},
    {"GetUnitState", 2}, {"SetUnitState", 3}, {"TriggerAddAction", 2}, {"CreateTimer", 0},
    {"GetPlayerId", 1}, {"SquareRoot", 1}, {"GetRandomInt", 2}, {"IssuePointOrder", 4}, {"PauseTimer", 1},
}};

constexpr std::array<std::string_view, 6> kTypes = {"integer", "real", "unit", "boolean", "string", "player"};
constexpr std::array<std::string_view, 14> kVariables = {
    "u", "i", "x", "y", "caster", "target", "count", "index", "dmg", "spawnPoint", "heroLevel", "whichPlayer",
    "udg_WaveCount", "udg_BossGroup"};
constexpr std::array<std::string_view, 8> kWords = {"Spawn", "Heal", "Blink", "Wave", "Aura", "Boss", "Timer", "Bonus"};
constexpr std::array<std::string_view, 8> kComments = {
    "the hero revives at the altar here", "clean up the group before leaving", "TODO: balance the damage numbers",
    "wave timer of the second phase", "only for computer controlled players", "see the map notes for the rules",
    "keep in sync with the object editor", "fires once per game"};
// Strings written inside double quotes. None contains a quote or a newline, so every string closes
// on its line.
constexpr std::array<std::string_view, 6> kTexts = {"Wave incoming!", "Bonus: ", "|cffff0000Boss|r", "Gold +",
                                                    "Victory", "Heal"};

class JassTextWriter {
public:
    explicit JassTextWriter(std::size_t lines) : target_(lines) {}

    // Whole functions are written until the target is reached. Because line() drops anything past
    // the target, the last function may be cut off partway, leaving exactly target_ lines. The
    // text is moved out, so write is meant to be called once.
    std::string write()
    {
        while (written_ < target_) writeFunction();
        return std::move(text_);
    }

private:
    // An index from 0 to count - 1, taken from the generator's next output by modulo.
    std::size_t pick(std::size_t count) { return static_cast<std::size_t>(rng_() % count); }
    // True for roughly percent of the outputs from 0 to 99.
    bool chance(int percent) { return static_cast<int>(rng_() % 100) < percent; }
    template <typename Array> std::string_view any(const Array &items) { return items[pick(items.size())]; }

    // Lines past the target are discarded, yet the callers keep going. Indentation is four spaces
    // per depth level; for example, depth 2 gives eight spaces.
    void line(std::string_view content)
    {
        if (written_ >= target_) return;
        text_.append(static_cast<std::size_t>(depth_) * 4, ' ');
        text_ += content;
        text_ += '\n';
        ++written_;
    }

    // Library names in the case most scripts use, or all lower or all upper case now and then.
    std::string libraryName(std::string_view name)
    {
        std::string out(name);
        // A style of 0 to 14 gives all lower case, 15 to 29 all upper case, and the other 70 of
        // 100 keep the name as written.
        const std::size_t style = pick(100);
        if (style < 15)
            for (char &c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (style < 30)
            for (char &c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    }

    std::string number()
    {
        // pick(6) gives 0 to 5, so default handles only 5, a single digit.
        switch (pick(6)) {
        case 0: return std::to_string(pick(1000));
        // 10 + pick(90) runs from 10 to 99, so there are always two digits after the point, as in
        // "1234.57".
        case 1: return std::to_string(pick(5000)) + "." + std::to_string(10 + pick(90));
        case 2: return "$" + std::string(pick(2) ? "FF00" : "7f");
        case 3: return "0x1F";
        case 4: return "'hfoo'";
        default: return std::to_string(pick(10));
        }
    }

    std::string call()
    {
        const LibraryCall &c = kCalls[pick(kCalls.size())];
        std::string out = libraryName(c.name) + "(";
        for (int a = 0; a < c.arity; ++a) {
            if (a > 0) out += ", ";
            // 0 to 4 gives a variable, 5 to 7 a number, and 8 or 9 a nested GetTriggerUnit() call.
            const std::size_t arg = pick(10);
            out += arg < 5 ? std::string(any(kVariables)) : arg < 8 ? number() : libraryName("GetTriggerUnit") + "()";
        }
        return out + ")";
    }

    std::string expression()
    {
        // Cases 3 and 4 both fall to default, so two expressions in five are calls.
        switch (pick(5)) {
        case 0: return number();
        case 1: return std::string(any(kVariables)) + " + " + number();
        case 2: return "\"" + std::string(any(kTexts)) + "\" + I2S(" + std::string(any(kVariables)) + ")";
        default: return call();
        }
    }

    std::string condition()
    {
        static constexpr std::array<std::string_view, 4> kComparisons = {" == ", " > ", " != ", " <= "};
        return std::string(any(kVariables)) + std::string(any(kComparisons)) + number();
    }

    std::string maybeTrailingComment() { return chance(30) ? "  // " + std::string(any(kComments)) : ""; }

    void statement(int nesting)
    {
        // At nesting 0 only kinds 0 to 5 occur, all single lines. Blocks pass nesting - 1 down, so
        // their depth is bounded. From writeFunction's 2, at most two levels of block appear.
        const std::size_t kind = pick(nesting > 0 ? 10 : 6);
        if (kind < 3) {
            line("set " + std::string(any(kVariables)) + " = " + expression() + maybeTrailingComment());
        } else if (kind < 5) {
            line("call " + call() + maybeTrailingComment());
        } else if (kind < 6) {
            line("// " + std::string(any(kComments)));
        } else if (kind < 8) {
            ifBlock(nesting - 1);
        } else {
            loopBlock(nesting - 1);
        }
    }

    void body(int nesting, std::size_t statements)
    {
        // The depth is raised around the statements, so block headers stay at the caller's level
        // and their contents sit one level deeper.
        ++depth_;
        for (std::size_t s = 0; s < statements; ++s) statement(nesting);
        --depth_;
    }

    void ifBlock(int nesting)
    {
        line("if " + condition() + " then");
        body(nesting, 1 + pick(3));
        if (chance(40)) {
            // The condition compares a call with null, so elseif lines also carry library calls.
            line("elseif " + call() + " == null then");
            body(nesting, 1 + pick(2));
        }
        if (chance(40)) {
            line("else");
            body(nesting, 1 + pick(2));
        }
        line("endif");
    }

    void loopBlock(int nesting)
    {
        line("loop");
        // exitwhen and the counter step are indented by hand to match body's level, which raises
        // depth_ for itself.
        ++depth_;
        line("exitwhen " + condition());
        --depth_;
        body(nesting, 1 + pick(3));
        ++depth_;
        line("set i = i + 1");
        --depth_;
        line("endloop");
    }

    void writeFunction()
    {
        // functions_ is incremented before use, so names start at 1 and each function's name is
        // different even when the word repeats.
        const std::string name = "Trig_" + std::string(any(kWords)) + "_" + std::to_string(++functions_);
        const std::string params = chance(50) ? "nothing" : "unit " + std::string(any(kVariables)) + ", integer n";
        const std::string_view returns = chance(70) ? "nothing" : any(kTypes);
        line("function " + name + " takes " + params + " returns " + std::string(returns));
        ++depth_;
        // One to three locals, each given an initial expression.
        for (std::size_t l = 1 + pick(3); l > 0; --l)
            line("local " + std::string(any(kTypes)) + " " + std::string(any(kVariables)) + " = " + expression());
        --depth_;
        // Four to eleven statements, allowed two levels of nested blocks.
        body(2, 4 + pick(8));
        // Only functions with a return type other than nothing get a return line.
        if (returns != "nothing") {
            ++depth_;
            line("return " + expression());
            --depth_;
        }
        line("endfunction");
        // A blank separator line, counted toward the target like any other line.
        line("");
    }

    std::minstd_rand rng_{20240601u}; // a fixed seed: benchmarks compare the same text run after run
    std::size_t target_;
    std::size_t written_ = 0;
    int depth_ = 0;
    int functions_ = 0;
    std::string text_;
};

} // namespace

// A fresh writer each call restarts the fixed seed, so the same count always gives the same text.
std::string generateJassText(std::size_t lines) { return JassTextWriter(lines).write(); }

} // namespace qm::bench

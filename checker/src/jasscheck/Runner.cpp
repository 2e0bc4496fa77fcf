// The run of a whole command line.
#include "jasscheck/Runner.h"

#include "jasscheck/Report.h"
#include "jass/BuiltinTables.h"
#include "jass/PatchNeeds.h"
#include "jass/Session.h"

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <memory>

namespace jass {

bool readWholeStream(std::FILE* stream, std::string& bytes, std::string& reason)
{
    char buffer[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream);
        bytes.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(stream)) {
        reason = std::strerror(errno);
        return false;
    }
    return true;
}

bool readWholeFile(const std::string& path, std::string& bytes, std::string& reason)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    // Reserving the size first avoids regrowing the buffer for big scripts.
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(file.get());
        if (size > 0)
            bytes.reserve(static_cast<std::size_t>(size));
        std::rewind(file.get());
    }
    return readWholeStream(file.get(), bytes, reason);
}

int runCommandLine(const CommandLine& commandLine, const std::function<void(std::string_view)>& write)
{
    Session session;
    std::uint64_t totalLines = 0;
    std::uint64_t totalErrors = 0;
    std::string out;
    auto publish = [&](const FileReport& report) {
        totalLines += report.lines;
        totalErrors += report.errors.size();
        out.clear();
        appendFileReport(out, report);
        write(out);
    };
    for (const CommandLine::Input& input : commandLine.inputs) {
        std::string bytes;
        std::string reason;
        const bool fromStdin = input.kind == CommandLine::Input::Kind::StandardInput;
        const std::string name = fromStdin ? "<stdin>" : input.path;
        const bool read = fromStdin ? readWholeStream(stdin, bytes, reason) : readWholeFile(input.path, bytes, reason);
        if (!read) {
            if (input.kind == CommandLine::Input::Kind::LibraryTable) {
                // Stand in for both library files, so the report keeps its two header lines.
                publish(Session::unreadable(name, reason));
                publish(Session::unreadable(name, reason));
            } else {
                publish(Session::unreadable(name, reason));
            }
            continue;
        }
        if (input.kind == CommandLine::Input::Kind::LibraryTable) {
            for (const FileReport& report : session.loadLibraryTable(std::move(bytes)))
                publish(report);
        } else {
            publish(session.check(name, std::move(bytes), input.options));
        }
    }
    out.clear();
    appendSummary(out, totalLines, totalErrors);
    write(out);
    return totalErrors == 0 ? 0 : 1;
}

int runNeedsPatch(const CommandLine& commandLine, const std::function<void(std::string_view)>& write)
{
    using Kind = CommandLine::Input::Kind;
    Session session;
    const bool tableGiven = std::any_of(commandLine.inputs.begin(), commandLine.inputs.end(),
                                        [](const CommandLine::Input& input) { return input.kind == Kind::LibraryTable; });
    if (!tableGiven)
        session.loadLibraryTable(std::string(builtinLibraryTable()));
    int status = 0;
    for (const CommandLine::Input& input : commandLine.inputs) {
        std::string bytes;
        std::string reason;
        const bool fromStdin = input.kind == Kind::StandardInput;
        const std::string name = fromStdin ? "<stdin>" : input.path;
        if (!(fromStdin ? readWholeStream(stdin, bytes, reason) : readWholeFile(input.path, bytes, reason))) {
            write(name + ": cannot read: " + reason + "\n");
            status = 1;
            continue;
        }
        if (input.kind == Kind::LibraryTable) {
            session.loadLibraryTable(std::move(bytes));
            continue;
        }
        PatchNeeds needs(builtinPatches());
        session.check(name, std::move(bytes), input.options, &needs);
        std::string out = name + ": game patch " + needs.neededPatch().shortName() + " and later\n";
        for (const LibraryUse& use : needs.newestUses(kNewestUsesShown))
            out += name + ":" + std::to_string(use.line) + ":" + std::to_string(use.column) + ": " + use.name +
                   " came with game patch " + builtinPatches().patch(use.rank).shortName() + "\n";
        write(out);
    }
    return status;
}

} // namespace jass

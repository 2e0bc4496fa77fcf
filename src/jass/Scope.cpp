// Declaring into the shared scope.
#include "jass/Scope.h"

namespace jass {

// Each text gets its own heap string held by a unique_ptr, so views returned earlier stay valid
// when texts_ grows. A std::string's data ends in a NUL, which gives the NUL byte after the view.
std::string_view Scope::keep(std::string text)
{
    texts_.push_back(std::make_unique<const std::string>(std::move(text)));
    return *texts_.back();
}

TypeId Scope::declareType(NameId name, TypeId parent, Origin origin)
{
    // The new type is stored in the name's type slot, and the suggester is told about the name, as
    // it is for every declaration below.
    const TypeId id = types.add(names[name].text, parent, origin);
    names[name].type = id;
    suggester.noteDeclared(names, name);
    return id;
}

void Scope::nameType(NameId name, TypeId type)
{
    names[name].type = type;
    suggester.noteDeclared(names, name);
}

FunctionId Scope::declareFunction(FunctionInfo info, std::span<const Parameter> parameterList)
{
    // All functions share one parameter vector. Each function records where its parameters start
    // and how many it has: a first function with 2 parameters gets firstParameter 0, and the next
    // one gets 2. parametersOf slices the vector with these two numbers.
    info.firstParameter = static_cast<std::uint32_t>(parameters.size());
    info.parameterCount = static_cast<std::uint32_t>(parameterList.size());
    parameters.insert(parameters.end(), parameterList.begin(), parameterList.end());
    // The id is the function's position in functions, taken before the push.
    const auto id = static_cast<FunctionId>(functions.size());
    functions.push_back(info);
    names[info.name].function = id;
    suggester.noteDeclared(names, info.name);
    return id;
}

GlobalId Scope::declareGlobal(GlobalInfo info)
{
    const auto id = static_cast<GlobalId>(globals.size());
    globals.push_back(info);
    names[info.name].global = id;
    suggester.noteDeclared(names, info.name);
    return id;
}

std::string Scope::describeOrigin(Origin origin, std::uint32_t currentFile) const
{
    // An origin whose file index is past the known files is described only as "before".
    if (origin.file >= files.size())
        return "before";
    const SourceFile& file = files[origin.file];
    if (file.isLibraryTable)
        return "in the game's library (" + file.name + ")";
    // Inside the file being checked, only the line is named. Other script files get their name
    // too.
    if (origin.file == currentFile)
        return "on line " + std::to_string(origin.line);
    return "in " + file.name + " line " + std::to_string(origin.line);
}

} // namespace jass

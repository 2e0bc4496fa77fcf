// The game patch rule: uses of library names that came after the patch a script targets.
#include "jass/FileChecker.h"

#include <algorithm>

namespace jass {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

// The game's own library files, checked as files: they are written for one patch and use its
// newest natives, which is no fault of the script that follows them.
bool namesLibraryFile(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return equalsIgnoringCase(base, "common.j") || equalsIgnoringCase(base, "Blizzard.j");
}

} // namespace

void FileChecker::setUpPatchRule()
{
    const SourceFile& file = scope_.files[file_];
    isLibraryFile_ = file.isLibraryTable || namesLibraryFile(file.name);
    if (!fileOptions_.targetPatch.empty())
        targetPatch_ = GamePatch::parse(fileOptions_.targetPatch); // the command line checked it already
    patchRuleOn_ = targetPatch_.has_value() && !isLibraryFile_;
}

void FileChecker::readPatchAnnotation()
{
    annotationSeen_ = lexer_.annotationLine();
    const std::vector<std::string_view> annotation = annotationWords(lexer_.annotationText());
    const auto keyword = std::find(annotation.begin(), annotation.end(), "patch");
    if (keyword == annotation.end())
        return;
    // The annotation's text lies in the file's text, so its column follows from where its line starts.
    const char* comment = lexer_.annotationText().data() - 3;
    const char* lineStart = comment;
    while (lineStart > text_.data() && lineStart[-1] != '\n' && lineStart[-1] != '\r')
        --lineStart;
    const auto column = static_cast<std::uint32_t>(comment - lineStart + 1);
    if (seenFunction_) {
        reportAt(annotationSeen_, column, "//# patch applies to the whole script: put it before the first function");
        return;
    }
    if (keyword + 1 == annotation.end()) {
        reportAt(annotationSeen_, column, "//# patch needs the game patch the script targets, such as //# patch 1.27");
        return;
    }
    std::optional<GamePatch> patch = GamePatch::parse(keyword[1]);
    if (!patch) {
        reportAt(annotationSeen_, column,
                 "\"" + std::string(keyword[1]) + "\" is no game patch number; write one such as 1.27, 1.24a or 1.29.2");
        return;
    }
    targetPatch_ = std::move(patch);
    patchRuleOn_ = !isLibraryFile_;
}

void FileChecker::noteLibraryUseSlow(const Token& name, std::uint32_t declaredIn)
{
    if (declaredIn == file_ || isLibraryFile_)
        return;
    if (name.name >= patchRanks_.size())
        patchRanks_.resize(std::max<std::size_t>(scope_.names.size(), name.name + 1), 0);
    std::uint16_t& cached = patchRanks_[name.name];
    if (cached == 0) {
        if (!patches_)
            patches_ = &builtinPatches();
        const std::optional<PatchTable::Rank> rank = patches_->rankOf(text(name));
        cached = rank ? static_cast<std::uint16_t>(*rank + 2) : 1;
    }
    if (cached == 1)
        return;
    const auto rank = static_cast<PatchTable::Rank>(cached - 2);
    if (patchNeeds_)
        patchNeeds_->note(name.name, text(name), name.line, name.column, rank);
    if (patchRuleOn_ && !patchCovers(*targetPatch_, patches_->patch(rank)))
        report(name, nameOf(name) + " came with game patch " + patches_->patch(rank).shortName() +
                         "; this script targets " + targetPatch_->text);
}

} // namespace jass

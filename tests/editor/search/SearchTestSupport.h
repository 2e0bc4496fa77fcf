// Helpers of the search tests: compiling a pattern that must compile, and a model loaded with text.
#pragma once

#include "editor/model/EditorModel.h"
#include "editor/search/SearchPattern.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qm::testing {

inline SearchOptions flags(std::string_view letters)
{
    SearchOptions o;
    for (char c : letters) {
        if (c == 'c') o.matchCase = true;
        if (c == 'w') o.wholeWord = true;
        if (c == 'r') o.regex = true;
        if (c == 'u') o.encoding = TextEncoding::Utf8;
    }
    return o;
}

inline std::shared_ptr<const SearchPattern> mustCompile(std::string_view text, SearchOptions options)
{
    auto result = SearchPattern::compile(text, options);
    if (auto *error = std::get_if<PatternError>(&result)) {
        ADD_FAILURE() << "pattern '" << text << "' failed: " << error->message;
        return nullptr;
    }
    return std::make_shared<const SearchPattern>(std::move(std::get<SearchPattern>(result)));
}

// Every match in the line, as the find bar steps through them: [begin, end) byte pairs.
inline std::vector<std::pair<std::size_t, std::size_t>> allMatches(const SearchPattern &pattern, std::string_view line)
{
    std::vector<std::pair<std::size_t, std::size_t>> found;
    LineMatch m;
    for (std::size_t from = 0; from <= line.size(); from = pattern.nextStart(line, m)) {
        if (pattern.findInLine(line, from, m) != MatchStatus::Found) break;
        found.emplace_back(m.span.begin, m.span.end);
    }
    return found;
}

inline std::unique_ptr<EditorModel> modelWith(std::string_view text)
{
    auto model = std::make_unique<EditorModel>();
    model->loadFromBytes(text);
    return model;
}

} // namespace qm::testing

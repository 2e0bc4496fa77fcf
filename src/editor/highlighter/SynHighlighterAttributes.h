// A named highlighter attribute: background, foreground and font style, with a change event.
#pragma once

#include "platform/Colors.h"
#include "platform/FontStyles.h"

#include <functional>
#include <string>

namespace qm {

class TSynHighlighterAttributes {
public:
    explicit TSynHighlighterAttributes(std::string name) : name_(std::move(name)) {}
    TSynHighlighterAttributes(const TSynHighlighterAttributes &) = delete;
    TSynHighlighterAttributes &operator=(const TSynHighlighterAttributes &) = delete;

    const std::string &Name() const { return name_; }

    TColor Background() const { return background_; }
    TColor Foreground() const { return foreground_; }
    TFontStyles Style() const { return style_; }

    // Each setter fires OnChange only when the value really changes.
    void SetBackground(TColor value) { change(background_, value); }
    void SetForeground(TColor value) { change(foreground_, value); }
    void SetStyle(TFontStyles value) { change(style_, value); }

    std::function<void()> OnChange;

private:
    template <typename T> void change(T &field, T value)
    {
        if (field == value) return;
        field = value;
        if (OnChange) OnChange();
    }

    std::string name_;
    TColor background_ = clNone;
    TColor foreground_ = clNone;
    TFontStyles style_;
};

} // namespace qm

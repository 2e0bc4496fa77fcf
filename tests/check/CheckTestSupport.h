// Test doubles and helpers for the check tests: a temporary program folder, a recording host, a hand-driven clock and launcher.
#pragma once

#include "check/CheckClock.h"
#include "check/CheckCycleHost.h"
#include "check/DriverLauncher.h"
#include "check/ErrorNavigationHost.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qm::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempProgramFolder {
public:
    TempProgramFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-check-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
    }
    TempProgramFolder(const TempProgramFolder &) = delete;
    TempProgramFolder &operator=(const TempProgramFolder &) = delete;
    ~TempProgramFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // The folder as the program names it: ending in a path delimiter.
    std::string path() const { return root_.string() + "/"; }
    std::string file(const std::string &name) const { return (root_ / name).string(); }

    void write(const std::string &name, const std::string &bytes) const
    {
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) throw std::runtime_error("cannot write " + name);
    }
    std::optional<std::string> read(const std::string &name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path root_;
};

// Records what the cycle asks of its window.
class RecordingCycleHost : public CheckCycleHost {
public:
    std::string editorText;
    bool checkSyntaxEnabled = false;
    bool autoSyntaxCheck = true;
    std::vector<bool> autoSyntaxCheckCalls;
    std::vector<std::string> errorList;
    int selectedIndex = -1;
    int listReplacements = 0;
    int repaints = 0;

    std::string editorBytes() const override { return editorText; }
    void setCheckSyntaxEnabled(bool enabled) override { checkSyntaxEnabled = enabled; }
    void setAutoSyntaxCheck(bool enabled) override
    {
        autoSyntaxCheck = enabled;
        autoSyntaxCheckCalls.push_back(enabled);
    }
    int errorListSelectedIndex() const override { return selectedIndex; }
    void replaceErrorList(const std::vector<std::string> &items, int selected) override
    {
        errorList = items;
        selectedIndex = selected;
        ++listReplacements;
    }
    void repaintEditor() override { ++repaints; }
};

// A clock that moves only when the test moves it.
class ManualClock : public CheckClock {
public:
    TimePoint now() const override { return now_; }
    void advance(std::chrono::milliseconds by) { now_ += by; }

private:
    TimePoint now_{};
};

// A launcher whose driver runs until the test ends it, or that refuses to start.
class ManualLauncher : public DriverLauncher {
public:
    struct Run : DriverRun {
        Run(std::shared_ptr<bool> ended, int &terminations) : ended_(std::move(ended)), terminations_(terminations) {}
        bool hasEnded() const override { return *ended_; }
        void terminate() override
        {
            ++terminations_;
            *ended_ = true;
        }
        std::shared_ptr<bool> ended_;
        int &terminations_;
    };

    int starts = 0;
    int terminations = 0;
    bool refuse = false;
    std::shared_ptr<bool> lastRunEnded = std::make_shared<bool>(false);

    std::unique_ptr<DriverRun> start(const std::string &) override
    {
        if (refuse) throw EDriverStartError("Cannot run Make.bat: refused");
        ++starts;
        lastRunEnded = std::make_shared<bool>(false);
        return std::make_unique<Run>(lastRunEnded, terminations);
    }
    void endDriver() { *lastRunEnded = true; }
};

// Records what error navigation asks of its window.
class RecordingNavigationHost : public ErrorNavigationHost {
public:
    bool highlightChecked = true;
    int repaints = 0;
    std::optional<std::string> selectedItem;
    int lineCount = 0;
    std::vector<int> caretMoves;
    int focusCalls = 0;

    void setSyntaxErrorHighlightChecked(bool checked) override { highlightChecked = checked; }
    void repaintEditor() override { ++repaints; }
    std::optional<std::string> selectedErrorItem() const override { return selectedItem; }
    int editorLineCount() const override { return lineCount; }
    void moveCaretToLineStart(int line) override { caretMoves.push_back(line); }
    void focusEditor() override { ++focusCalls; }
};

} // namespace qm::testing

// TSyntaxCheckHost: answers what the check cycle and the error navigation ask of the main window with its components.
#pragma once

#include "check/CheckCycleHost.h"
#include "check/ErrorNavigationHost.h"

namespace qm {

class TMainForm;

class TSyntaxCheckHost final : public CheckCycleHost, public ErrorNavigationHost {
public:
    explicit TSyntaxCheckHost(TMainForm &form) : form_(form) {}

    std::string editorBytes() const override;
    void setCheckSyntaxEnabled(bool enabled) override;
    void setAutoSyntaxCheck(bool enabled) override;
    int errorListSelectedIndex() const override;
    void replaceErrorList(const std::vector<std::string> &items, int selectedIndex) override;
    void repaintEditor() override;

    void setSyntaxErrorHighlightChecked(bool checked) override;
    std::optional<std::string> selectedErrorItem() const override;
    int editorLineCount() const override;
    void moveCaretToLineStart(int line) override;
    void focusEditor() override;

private:
    TMainForm &form_;
};

} // namespace qm

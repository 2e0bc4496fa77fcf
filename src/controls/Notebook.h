// A stack of named pages of which one is shown; a panel bar's tabs switch it by page name.
#pragma once

#include <QStackedWidget>

#include <string>
#include <vector>

namespace qm {

class TNotebook : public QStackedWidget {
    Q_OBJECT

public:
    explicit TNotebook(QWidget *parent = nullptr);

    // Appends a page under the name and returns it; the notebook owns the page (a plain, empty one when
    // none is given). The first page added becomes the active page.
    QWidget *AddPage(const std::string &name, QWidget *page = nullptr);

    int PageCount() const { return static_cast<int>(pageNames_.size()); }
    const std::vector<std::string> &Pages() const { return pageNames_; }
    // The name of the page at index; throws EStringListError "List index out of bounds (<index>)" when
    // there is no such page.
    const std::string &PageName(int index) const;

    int PageIndex() const { return currentIndex(); }
    // The active page's name; empty while there are no pages.
    std::string ActivePage() const;
    // Shows the first page whose name equals name, ASCII letters compared without case. A name that no
    // page has leaves the active page as it is.
    void SetActivePage(const std::string &name);

private:
    std::vector<std::string> pageNames_;
};

} // namespace qm

// Named pages over a stacked widget: lookup by name and the list error for a missing index.
#include "Notebook.h"

#include "platform/StringList.h"

#include <algorithm>

namespace qm {

TNotebook::TNotebook(QWidget *parent) : QStackedWidget(parent) {}

QWidget *TNotebook::AddPage(const std::string &name, QWidget *page)
{
    // A null page is replaced by a new empty widget; addWidget makes the stack its parent, so the
    // notebook owns either kind.
    if (page == nullptr) page = new QWidget;
    // The name goes in before addWidget, so names and widgets keep the same indexes. Adding to an
    // empty stack makes page 0 current at once, and any code reacting to that already finds its
    // name.
    pageNames_.push_back(name);
    addWidget(page);
    return page;
}

const std::string &TNotebook::PageName(int index) const
{
    // The bound is the count of names, which always equals the count of pages added.
    if (index < 0 || index >= PageCount())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    return pageNames_[static_cast<std::size_t>(index)];
}

std::string TNotebook::ActivePage() const
{
    const int index = currentIndex();
    // currentIndex() is -1 while the stack is empty.
    return index < 0 ? std::string() : pageNames_[static_cast<std::size_t>(index)];
}

void TNotebook::SetActivePage(const std::string &name)
{
    const auto match = std::find_if(pageNames_.begin(), pageNames_.end(),
                                     [&](const std::string &page) { return compareTextNoCase(page, name) == 0; });
    // Only the first match is used, so with duplicate names the later pages can never be reached
    // by name.
    if (match != pageNames_.end()) setCurrentIndex(static_cast<int>(match - pageNames_.begin()));
}

} // namespace qm

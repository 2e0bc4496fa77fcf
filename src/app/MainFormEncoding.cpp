// The document's encoding in the window: the indicator on the editor's bar, File > Reopen as, and the question before a conversion.
#include "MainForm.h"

#include "ErrorList.h"
#include "controls/PanelBar.h"
#include "editor/view/SynEdit.h"

#include <QHBoxLayout>
#include <QLabel>

namespace qm {

namespace {

constexpr const char *kConvertQuestion =
    "This text holds characters that Windows-1252 cannot store. Convert the document to UTF-8?";

} // namespace

void TMainForm::createEncodingParts()
{
    // A label laid over the right end of the bar, which paints its caption on the left.
    EncodingLabel = new QLabel(PanelBar1);
    EncodingLabel->setToolTip(QStringLiteral("The encoding the document's bytes are shown in (File > Reopen as)"));
    auto *row = new QHBoxLayout(PanelBar1);
    row->setContentsMargins(0, 0, 8, 0);
    row->addStretch(1);
    row->addWidget(EncodingLabel);
    connect(Edit, &TSynEdit::encodingShown, this, [this] { showEncoding(); });
    showEncoding();

    EditModel().setEncodingQuestion([this] { return dialogs_.askYesNo(kConvertQuestion); });
}

void TMainForm::showEncoding()
{
    errors->setEncoding(EditModel().encoding()); // the report quotes the script's bytes
    EncodingLabel->setText(EditModel().encoding() == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                                                         : QStringLiteral("Windows-1252"));
}

void TMainForm::ReopenUtf8Click()
{
    document_->reopenAs(TextEncoding::Utf8);
}

void TMainForm::ReopenWindows1252Click()
{
    document_->reopenAs(TextEncoding::Windows1252);
}

} // namespace qm

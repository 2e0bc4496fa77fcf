// TSynEdit keyboard input: hooks first, then the keystroke table, then the typed character; and the caret's focus life.
#include "SynEdit.h"

#include "editor/model/TextEncoding.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace qm {

namespace {

// Tab and Shift+Tab move the focus on; the editor never claims them, not even when no other
// control could take the focus.
bool isFocusKey(const QKeyEvent &event)
{
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return tab && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

void TSynEdit::keyPressEvent(QKeyEvent *event)
{
    if (isFocusKey(*event)) {
        event->ignore();
        return;
    }
    const EditorKey key = editorKeyOf(*event);
    event->accept();
    if (keyDownHooks_.run(key)) return;
    if (const int zoom = zoomStepOf(*event)) {
        zoomBy(zoom);
        return;
    }
    if (key.shortcut != scNone && model_->keyDown(key.shortcut)) return;
    if (!key.character) {
        event->ignore(); // a key without a command or character: let the window have it
        return;
    }
    if (keyPressHooks_.run(*key.character)) return;
    typeCharacter(*key.character);
}

void TSynEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Only committed text counts: a character is typed once it is final, like a key's character.
    // A character the document refused (the conversion question answered No) ends the string.
    for (const char32_t character : event->commitString().toUcs4())
        if (!keyPressHooks_.run(character) && !typeCharacter(character)) break;
    event->accept();
}

QVariant TSynEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle)
        return QRect(caretPixelPosition(), QSize(charWidth(), lineHeight()));
    if (query == Qt::ImEnabled) return true;
    return QAbstractScrollArea::inputMethodQuery(query);
}

bool TSynEdit::typeCharacter(char32_t character)
{
    if (character < 0x20 || character == 0x7F) return true; // control characters type nothing
    // The model stores it in the document's encoding, or asks to convert a Windows-1252 document.
    std::string utf8;
    appendUtf8(utf8, character);
    return model_->typeText(utf8, TextEncoding::Utf8);
}

void TSynEdit::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartCaretBlink();
    updateCaretCell(model_->caret());
}

void TSynEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    caretBlink_.stop();
    updateCaretCell(model_->caret());
}

} // namespace qm

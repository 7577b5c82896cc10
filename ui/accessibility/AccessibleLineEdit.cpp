/*
 * Serves a QLineEdit to assistive technology as editable text. Reads go through the field's shown
 * text, so offsets and counts match the screen; edits rebuild the field's full text and pass it to
 * Write, which drops them on a read-only field. Selection and caret calls map straight onto the
 * field's one selection and cursor.
 */
#include "accessibility/AccessibleLineEdit.h"

#include <QFontMetrics>
#include <QLineEdit>

AccessibleLineEdit::AccessibleLineEdit(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit *AccessibleLineEdit::Edit() const
{
    return static_cast<QLineEdit *>(widget());
}

QString AccessibleLineEdit::Shown() const
{
    return Edit()->displayText();
}

void AccessibleLineEdit::Write(const QString &text)
{
    // Value writes and all three edit calls pass through this one read-only check.
    if (!Edit()->isReadOnly())
        Edit()->setText(text);
}

void *AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    // Any echo mode but Normal counts as a password field.
    state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString AccessibleLineEdit::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return Shown();
    QString text = QAccessibleWidget::text(type);
    // The placeholder stands in for an unset description, so the field's hint is still heard.
    if (text.isEmpty() && type == QAccessible::Description)
        text = Edit()->placeholderText();
    return text;
}

void AccessibleLineEdit::setText(QAccessible::Text type, const QString &text)
{
    if (type == QAccessible::Value)
        Write(text);
    else
        QAccessibleWidget::setText(type, text);
}

void AccessibleLineEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so any other index, or nothing selected, leaves both
    // offsets at 0.
    if (selectionIndex == 0 && Edit()->hasSelectedText()) {
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
}

int AccessibleLineEdit::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length: start 2 and end 5 select 3 characters.
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    Edit()->setCursorPosition(position);
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    // Offsets 1 and 4 give the shown characters at 1, 2 and 3; reversed offsets give nothing.
    return startOffset > endOffset ? QString() : Shown().mid(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::characterCount() const
{
    return int(Shown().size());
}

QRect AccessibleLineEdit::characterRect(int offset) const
{
    const QString shown = Shown();
    const QString character = shown.mid(offset, 1);
    // An offset outside the text has no rectangle.
    if (offset < 0 || character.isEmpty())
        return QRect();
    // The caret is drawn centred on its place in the text as the field has
    // scrolled it; another character lies as far from it as the text
    // between the two is wide.
    const QFontMetrics metrics(Edit()->font());
    const QRectF caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const int caretText = metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
    // With the caret centred at x 40 after 30 pixels of text, a character after 50 pixels of text
    // starts at x 60.
    const int left = qRound(caret.center().x()) + metrics.horizontalAdvance(shown.left(offset)) - caretText;
    const int top = qRound(caret.center().y()) - metrics.height() / 2;
    // Assistive technology expects screen coordinates, hence mapToGlobal.
    return QRect(Edit()->mapToGlobal(QPoint(left, top)), QSize(metrics.horizontalAdvance(character), metrics.height()));
}

int AccessibleLineEdit::offsetAtPoint(const QPoint &point) const
{
    // The point comes in screen coordinates and is mapped into the field first.
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    // The field scrolls to keep its caret in view: the end, then the start.
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

QString AccessibleLineEdit::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    // Edits work on text(), the field's real content, not the shown text; remove takes a length,
    // so offsets 2 and 5 drop 3 characters.
    Write(Edit()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleLineEdit::insertText(int offset, const QString &text)
{
    Write(Edit()->text().insert(offset, text));
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    Write(Edit()->text().replace(startOffset, endOffset - startOffset, text));
}

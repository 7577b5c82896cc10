#pragma once

#include <QMessageBox>
#include <QString>

class QFontMetrics;
class QWidget;

// `text` as a box `width` pixels wide can show it whole: a word wider than
// that, which could not wrap, and a line that would wrap into more than
// MostRowsPerLine rows are cut in their middle to fit, keeping their start
// and their end around an ellipsis.
constexpr int MostRowsPerLine = 8;
QString ElideOverlongText(const QString &text, const QFontMetrics &metrics, int width);

// A modal box with an OK button that shows the text as plain text ("\n"
// breaks the line) and returns when the user closes it. While it is open no
// other window of the application takes input. Text too long for the screen
// is elided in its middle, so that the box stays on the screen.
void ShowMessageBox(QWidget *owner, const QString &text, const QString &caption, QMessageBox::Icon icon);

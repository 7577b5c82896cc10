#pragma once

#include <QMessageBox>
#include <QString>

class QFontMetrics;
class QWidget;

// `text` with every line wider than `width` pixels cut in its middle to that
// width, so that it keeps its start and its end around an ellipsis.
QString ElideLongLines(const QString &text, const QFontMetrics &metrics, int width);

// A modal box with an OK button that shows the text as plain text ("\n"
// breaks the line) and returns when the user closes it. While it is open no
// other window of the application takes input. A line too long for the
// screen is elided in its middle, so that the box stays on the screen.
void ShowMessageBox(QWidget *owner, const QString &text, const QString &caption, QMessageBox::Icon icon);

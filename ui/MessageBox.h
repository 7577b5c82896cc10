#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A modal box with an OK button that shows the text as plain text ("\n"
// breaks the line) and returns when the user closes it. While it is open no
// other window of the application takes input.
void ShowMessageBox(QWidget *owner, const QString &text, const QString &caption, QMessageBox::Icon icon);

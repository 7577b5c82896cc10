#pragma once

class QListWidget;

// Makes a list's current row what a screen reader hears when the list takes
// the focus. Qt tells only of the list itself, which a screen reader names
// with its number of rows, so the row the arrow keys move from went unheard.
void SpeakCurrentRowOnFocus(QListWidget *list);

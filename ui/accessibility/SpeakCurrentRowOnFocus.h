#pragma once

class QAbstractItemView;

// Makes a list's or a table's current row what a screen reader hears when
// the view takes the focus. Qt tells only of the view itself, which a screen
// reader names with its number of rows, so the row the arrow keys move from
// went unheard.
void SpeakCurrentRowOnFocus(QAbstractItemView *view);

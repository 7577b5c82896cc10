#pragma once

class QLabel;
class QLineEdit;

// Selects the field's text now, and whenever the keyboard brings the focus to
// it: Tab and Shift+Tab, as Qt does, and the accelerator of `label`, its
// buddy, also when the field has the focus already, as Windows does. What
// the user types next then replaces the text instead of adding to it.
void SelectTextOnKeyFocus(QLineEdit *field, QLabel *label);

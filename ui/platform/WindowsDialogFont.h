#pragma once

// Makes the face of Windows' own dialogs the application's font, for the
// windows and the message boxes alike. Qt starts from the old dialog alias
// "MS Shell Dlg", which Windows maps to Tahoma and Wine to a serif face when
// Tahoma is missing; the desktop's message font (Segoe UI on current Windows)
// is what the system itself shows.
void UseWindowsDialogFont();

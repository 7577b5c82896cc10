#pragma once

// Gives the program's own widgets their roles for assistive technology: the
// main window, the Decks and Odds windows, the card slots, the up-down
// control, the announcer and the separating lines; and the line edits a text
// that screen readers read whole. Install it before the first window is built, since an
// object keeps the interface it was first given.
void InstallAccessibleFactory();

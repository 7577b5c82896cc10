#pragma once

// The application's title: the main window's caption and the caption of the
// standard exception report, whichever program hosts the window.
inline constexpr char ApplicationTitle[] = "Quillmere Card Drawer";

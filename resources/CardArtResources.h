#pragma once

// Registers the embedded card pictures and icons (resources/cardart.qrc).
// cardui is a static library, so nothing registers them until this runs;
// calling it again is harmless.
void LoadCardArtResources();

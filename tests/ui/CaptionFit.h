#pragma once

class QWidget;

// Whether the text of a label, button or field is drawn whole inside the
// control with the font it has, by the style's own measure of the room.
bool CaptionFits(const QWidget *control);

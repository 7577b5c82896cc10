#pragma once

class QLabel;
class QRect;
class QWidget;

// Whether the text of a label, button or field is drawn whole inside the
// control with the font it has, by the style's own measure of the room.
bool CaptionFits(const QWidget *control);

// Whether the label draws any of its text within `area`, in its parent's
// coordinates: where another control lies, text there is hidden.
bool DrawsTextWithin(QLabel *label, const QRect &area);

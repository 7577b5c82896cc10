#pragma once

class QPainter;

// The back of a card: nested blue frames around a centre ornament.
void PaintCardBack(QPainter &painter);

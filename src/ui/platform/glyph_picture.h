// Draws a glyph picture into a rectangle of a painter: a metafile through
// the metafile player, a PNG or JPEG through Qt's image readers, scaled to
// the rectangle. A picture that cannot be read draws nothing.
#pragma once

#include <QRectF>

class QPainter;

namespace varlo {

class cPict;

void DrawGlyphPicture(QPainter& painter, const cPict& picture, const QRectF& target);

}  // namespace varlo

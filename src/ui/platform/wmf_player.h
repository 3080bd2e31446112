// Plays a glyph picture's Windows metafile onto a painter.
//
// The picture's frame (the logical window of its first SetWindowExt record,
// or, without one, the frame of its records' own extents) is drawn into
// `target`; the records then move and scale the window and viewport as
// they say. What is played: lines, polylines, polygons and poly-polygons,
// rectangles, rounded rectangles, ellipses, arcs, pies and chords, text
// (TextOut, ExtTextOut) in its font, colour and alignment, pens, brushes,
// fonts and the object table they live in, background and text colours,
// the fill mode, saved and restored states, and device-independent bitmaps
// (StretchDIB, DIBStretchBlt, DIBBitBlt; see document/dib.h). A record it
// does not know is passed over; an object it cannot make still takes its
// place in the object table, so later indices stay right. Every parameter is read within its record: a malformed record
// draws nothing and never reads beyond the metafile.
#pragma once

#include <QRectF>

class QPainter;

namespace varlo {

class Metafile;

void PlayMetafile(QPainter& painter, const Metafile& metafile, const QRectF& target);

}  // namespace varlo

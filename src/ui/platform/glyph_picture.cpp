/*
 * Draws a picture according to its format: a metafile is replayed, other formats are decoded and
 * stretched over the target without keeping their proportions.
 */
#include "ui/platform/glyph_picture.h"

#include <QImage>
#include <QPainter>

#include "document/metafile.h"
#include "ui/platform/wmf_player.h"

namespace varlo {

void DrawGlyphPicture(QPainter& painter, const cPict& picture, const QRectF& target) {
  if (picture.format() == PictFormat::Metafile) {
    PlayMetafile(painter, picture.metafile(), target);
    return;
  }
  const std::vector<unsigned char>& bytes = picture.imageBytes();
  // Every format other than Metafile and Png is decoded as JPEG.
  const QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()),
                                        picture.format() == PictFormat::Png ? "PNG" : "JPEG");
  if (image.isNull() || target.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  painter.restore();
}

}  // namespace varlo

/*
 * Plays the records of a Windows metafile onto a QPainter. PlayMetafile checks its input, clips to
 * the target and runs a Player, whose Do reads each record's words through Params. Some records
 * change the current State, some fill or read the object table, others draw. Drawing calls Prepare
 * first, so the painter takes on the state as it stands at that record. Records must be played in
 * file order, since state and object numbers depend on those before.
 */
#include "ui/platform/wmf_player.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "document/dib.h"
#include "document/metafile.h"
#include "document/metafile_functions.h"
#include "document/metafile_records.h"
#include "ui/platform/qt_text.h"

namespace varlo {
namespace {

// The record function numbers, unqualified in the player's dispatch.
using namespace wmf;  // NOLINT(google-build-using-namespace)

constexpr int kMaxObjects = 4096;
constexpr int kMaxSavedStates = 256;
constexpr std::uint32_t kSrcAnd = 0x008800C6;
constexpr std::uint32_t kSrcPaint = 0x00EE0086;

// The words of one record, read without ever leaving them.
class Params {
 public:
  explicit Params(std::span<const std::uint16_t> words) : words_(words) {}

  [[nodiscard]] std::size_t size() const { return words_.size(); }
  [[nodiscard]] bool Has(std::size_t count) const { return words_.size() >= count; }
  // A missing word reads as 0, so methods for which that is not good enough ask Has first.
  [[nodiscard]] int S(std::size_t i) const { return i < words_.size() ? static_cast<std::int16_t>(words_[i]) : 0; }
  [[nodiscard]] std::uint16_t U(std::size_t i) const { return i < words_.size() ? words_[i] : 0; }
  [[nodiscard]] std::uint32_t U32(std::size_t i) const { return U(i) | (std::uint32_t(U(i + 1)) << 16); }
  [[nodiscard]] QColor Colour(std::size_t i) const {
    const std::uint32_t ref = U32(i);
    // Red is the lowest byte: 0x00208040 gives red 0x40, green 0x80, blue 0x20.
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
  }
  // The low half of a word comes first: in 0x4241, byte 0 is 0x41 and byte 1 is 0x42.
  [[nodiscard]] std::uint8_t Byte(std::size_t byteIndex) const {
    const std::uint16_t word = U(byteIndex / 2);
    return byteIndex % 2 == 0 ? word & 0xFF : word >> 8;
  }
  // `count` bytes from word `first` on, as far as the record holds them.
  [[nodiscard]] std::vector<unsigned char> Bytes(std::size_t first, std::size_t count) const {
    return RecordBytes(words_, first, count);
  }
  [[nodiscard]] std::span<const std::uint16_t> words() const { return words_; }

 private:
  std::span<const std::uint16_t> words_;
};

struct Pen {
  QPen pen;
};
struct Brush {
  QBrush brush;
};
struct Font {
  QFont font;
  int escapement = 0;  // tenths of a degree
};
// Holds the table slot of an object that is not drawn with, such as a palette, so that later
// objects keep their numbers.
struct Placeholder {};
using Object = std::variant<std::monostate, Pen, Brush, Font, Placeholder>;

// What SaveDC copies whole and RestoreDC brings back. A default QSizeF is invalid, so Player's
// constructor sets both extents before anything is drawn.
struct State {
  QPen pen{QColor(Qt::black), 0};
  QBrush brush{Qt::white};
  Font font;
  QColor textColour{Qt::black};
  QColor backColour{Qt::white};
  bool opaqueBackground = true;
  Qt::FillRule fillRule = Qt::OddEvenFill;
  int textAlign = 0;
  QPointF windowOrg;
  QSizeF windowExt;
  QPointF viewportOrg;
  QSizeF viewportExt;
  QPointF current;
};

QImage ToImage(const DibPixels& dib) {
  QImage image(dib.width, dib.height, QImage::Format_RGB32);
  for (int row = 0; row < dib.height; ++row) {
    std::copy_n(dib.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(dib.width), dib.width,
                reinterpret_cast<QRgb*>(image.scanLine(row)));
  }
  return image;
}

class Player {
 public:
  Player(QPainter& painter, const Metafile& metafile, const QRectF& target)
      : painter_(painter), metafile_(metafile), target_(target) {
    const QSizeF frame = Frame();
    state_.windowExt = frame;
    state_.viewportExt = frame;
    frame_ = frame;
    objects_.resize(static_cast<std::size_t>(std::clamp(metafile.objectCount(), 0, kMaxObjects)));
  }

  void Play() {
    for (const Metafile::Record& record : metafile_.records()) Do(record.function, Params(metafile_.ParamsOf(record)));
  }

 private:
  // The logical size the target stands for.
  QSizeF Frame() const {
    // Takes the first window extent without a zero, height in word 0 and width in word 1, and
    // drops the signs: words -500, 1000 give 1000 by 500. A flipped axis is left to Mapping.
    for (const Metafile::Record& record : metafile_.records()) {
      if (record.function != kSetWindowExt) continue;
      const Params p(metafile_.ParamsOf(record));
      if (p.Has(2) && p.S(0) != 0 && p.S(1) != 0) return QSizeF(std::abs(p.S(1)), std::abs(p.S(0)));
    }
    return QSizeF(std::max(1.0, target_.width()), std::max(1.0, target_.height()));
  }

  // Position and extent records hold y before x, hence S(1) before S(0). Functions not listed are
  // passed over, so a metafile that contains them still plays.
  void Do(std::uint16_t function, const Params& p) {
    switch (function) {
      case kSaveDC:
        if (saved_.size() < kMaxSavedStates) saved_.push_back(state_);
        break;
      case kRestoreDC: Restore(p.S(0)); break;
      case kSetWindowOrg: state_.windowOrg = QPointF(p.S(1), p.S(0)); break;
      case kSetWindowExt: SetExtent(state_.windowExt, p); break;
      case kSetViewportOrg: state_.viewportOrg = QPointF(p.S(1), p.S(0)); break;
      case kSetViewportExt: SetExtent(state_.viewportExt, p); break;
      case kOffsetWindowOrg: state_.windowOrg += QPointF(p.S(1), p.S(0)); break;
      case kOffsetViewportOrg: state_.viewportOrg += QPointF(p.S(1), p.S(0)); break;
      case kScaleWindowExt: ScaleExtent(state_.windowExt, p); break;
      case kScaleViewportExt: ScaleExtent(state_.viewportExt, p); break;
      case kSetBkColor: state_.backColour = p.Colour(0); break;
      case kSetTextColor: state_.textColour = p.Colour(0); break;
      case kSetBkMode: state_.opaqueBackground = p.U(0) == 2; break;
      case kSetPolyFillMode: state_.fillRule = p.U(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
      case kSetTextAlign: state_.textAlign = p.U(0); break;
      case kCreatePenIndirect: AddObject(MakePen(p)); break;
      case kCreateBrushIndirect: AddObject(MakeBrush(p)); break;
      case kCreateFontIndirect: AddObject(MakeFont(p)); break;
      case kCreatePalette:
      case kCreatePatternBrush:
      case kDibCreatePatternBrush:
      case kCreateRegion: AddObject(Placeholder{}); break;
      case kSelectObject: Select(p.U(0)); break;
      case kDeleteObject:
        // Frees the number for AddObject to reuse; a pen or brush selected earlier stays in use,
        // as Select copied it into the state.
        if (p.U(0) < objects_.size()) objects_[p.U(0)] = std::monostate{};
        break;
      case kMoveTo: state_.current = QPointF(p.S(1), p.S(0)); break;
      case kLineTo: LineTo(QPointF(p.S(1), p.S(0))); break;
      case kPolyline: Poly(p, false); break;
      case kPolygon: Poly(p, true); break;
      case kPolyPolygon: PolyPolygon(p); break;
      case kRectangle: Shape(p, [](QPainter& g, const QRectF& r) { g.drawRect(r); }); break;
      case kEllipse: Shape(p, [](QPainter& g, const QRectF& r) { g.drawEllipse(r); }); break;
      case kRoundRect:
        if (p.Has(6)) {
          Prepare();
          painter_.drawRoundedRect(Box(p, 2), p.S(1) / 2.0, p.S(0) / 2.0);
        }
        break;
      case kArc:
      case kPie:
      case kChord: Arc(function, p); break;
      case kTextOut: TextOut(p); break;
      case kExtTextOut: ExtTextOut(p); break;
      case kPatBlt: PatBlt(p); break;
      case kStretchDib:
      case kDibStretchBlt:
      case kDibBitBlt:
        if (const std::optional<BlitRecord> blit = DecodeBlit(function, p.words())) Blit(*blit);
        break;
      default: break;  // SetMapMode and the rest change nothing drawn here.
    }
  }

  static void SetExtent(QSizeF& extent, const Params& p) {
    // A zero window extent would have Mapping divide by zero; a negative one is kept and mirrors
    // its axis.
    if (p.Has(2) && p.S(0) != 0 && p.S(1) != 0) extent = QSizeF(p.S(1), p.S(0));
  }

  static void ScaleExtent(QSizeF& extent, const Params& p) {
    // yDenom, yNum, xDenom, xNum
    if (!p.Has(4) || p.S(0) == 0 || p.S(2) == 0) return;
    // A width of 1000 with numerator 3 and denominator 2 becomes 1500.
    const QSizeF scaled(extent.width() * p.S(3) / p.S(2), extent.height() * p.S(1) / p.S(0));
    if (scaled.width() != 0 && scaled.height() != 0) extent = scaled;
  }

  // With three states saved, -1 goes back to the third, 1 to the first, and -5, which is out of
  // range, also to the first.
  void Restore(int which) {
    if (saved_.empty() || which == 0) return;
    // Negative: that many states back; positive: the state saved at that level.
    const std::size_t keep = which < 0 ? (static_cast<std::size_t>(-which) > saved_.size() ? 0 : saved_.size() + which)
                                       : std::min<std::size_t>(static_cast<std::size_t>(which) - 1, saved_.size() - 1);
    // Copied before the resize, which drops this state and those saved after it.
    state_ = saved_[keep];
    saved_.resize(keep);
  }

  // Takes the lowest free slot, as GDI numbers its objects. Later records name an object by that
  // number, so even one that is not drawn with has to take a slot. Past the limit the object is
  // dropped.
  void AddObject(Object object) {
    for (Object& slot : objects_) {
      if (std::holds_alternative<std::monostate>(slot)) {
        slot = std::move(object);
        return;
      }
    }
    if (objects_.size() < kMaxObjects) objects_.push_back(std::move(object));
  }

  void Select(std::uint16_t index) {
    if (index >= objects_.size()) return;
    const Object& object = objects_[index];
    if (const auto* pen = std::get_if<Pen>(&object)) state_.pen = pen->pen;
    if (const auto* brush = std::get_if<Brush>(&object)) state_.brush = brush->brush;
    if (const auto* font = std::get_if<Font>(&object)) state_.font = *font;
  }

  static Object MakePen(const Params& p) {
    // style, width (x, y), colour
    const int style = p.U(0) & 0x0F;
    QPen pen(p.Colour(3), std::max(0, p.S(1)));
    switch (style) {
      case 1: pen.setStyle(Qt::DashLine); break;
      case 2: pen.setStyle(Qt::DotLine); break;
      case 3: pen.setStyle(Qt::DashDotLine); break;
      case 4: pen.setStyle(Qt::DashDotDotLine); break;
      case 5: pen.setStyle(Qt::NoPen); break;
      default: pen.setStyle(Qt::SolidLine); break;
    }
    return Pen{pen};
  }

  static Object MakeBrush(const Params& p) {
    // style, colour, hatch
    const QColor colour = p.Colour(1);
    switch (p.U(0)) {
      case 1: return Brush{QBrush(Qt::NoBrush)};
      case 2: {
        static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                      Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return Brush{QBrush(colour, p.U(3) < 6 ? kHatches[p.U(3)] : Qt::SolidPattern)};
      }
      default: return Brush{QBrush(colour)};
    }
  }

  static Object MakeFont(const Params& p) {
    // height, width, escapement, orientation, weight, italic, underline,
    // strike-out, charset, three precisions and the pitch, then the face.
    Font font;
    std::string face;
    // The face starts at byte 18, after nine words, and ends at a zero byte, after 32 bytes or
    // with the record.
    for (std::size_t b = 18; b < 18 + 32 && b < p.size() * 2; ++b) {
      const char c = static_cast<char>(p.Byte(b));
      if (c == '\0') break;
      face += c;
    }
    font.font = QFont(face.empty() ? QStringLiteral("Arial") : ToQString(face));
    font.font.setPixelSize(std::max(1, std::abs(p.S(0))));
    font.font.setWeight(p.S(4) >= 600 ? QFont::Bold : QFont::Normal);
    font.font.setItalic(p.Byte(10) != 0);
    font.font.setUnderline(p.Byte(11) != 0);
    font.font.setStrikeOut(p.Byte(12) != 0);
    font.escapement = p.S(2);
    return font;
  }

  // Logical coordinates of the records to the painter's.
  QTransform Mapping() const {
    const double sx = target_.width() / frame_.width();
    const double sy = target_.height() / frame_.height();
    const double vx = state_.viewportExt.width() / state_.windowExt.width();
    // A window height of -500 against a viewport height of 500 gives -1: with the window origin at
    // y = 500, y = 500 maps to 0 and y = 0 to 500.
    const double vy = state_.viewportExt.height() / state_.windowExt.height();
    // QTransform applies the last call first: a point loses the window origin, is scaled by
    // viewport over window, gains the viewport origin, then is scaled from frame to target and
    // moved to its corner. With a frame 1000 wide, a target 300 wide at 20 and no origins or
    // extents changed, x = 500 lands at 500 * 0.3 + 20 = 170.
    QTransform mapping;
    mapping.translate(target_.left(), target_.top());
    mapping.scale(sx, sy);
    mapping.translate(state_.viewportOrg.x(), state_.viewportOrg.y());
    mapping.scale(vx, vy);
    mapping.translate(-state_.windowOrg.x(), -state_.windowOrg.y());
    return mapping;
  }

  void Prepare() {
    // Replaces the transform instead of adding to it, so the move and turn DrawText leaves behind
    // do not reach the next record.
    painter_.setWorldTransform(Mapping());
    QPen pen = state_.pen;
    // A pen of width 0 stays one pixel wide at any scale; other widths scale with the picture.
    pen.setCosmetic(pen.widthF() == 0);
    painter_.setPen(pen);
    painter_.setBrush(state_.brush);
    painter_.setBackground(state_.backColour);
    painter_.setBackgroundMode(state_.opaqueBackground ? Qt::OpaqueMode : Qt::TransparentMode);
  }

  static QRectF Box(const Params& p, std::size_t first) {
    // bottom, right, top, left
    return QRectF(QPointF(p.S(first + 3), p.S(first + 2)), QPointF(p.S(first + 1), p.S(first))).normalized();
  }

  template <typename Draw>
  void Shape(const Params& p, Draw draw) {
    if (!p.Has(4)) return;
    Prepare();
    draw(painter_, Box(p, 0));
  }

  void LineTo(QPointF to) {
    Prepare();
    painter_.drawLine(state_.current, to);
    state_.current = to;
  }

  // Here x comes before y, unlike in the position records. Stops at the last point the record
  // holds in full, whatever count it claims.
  QPolygonF Points(const Params& p, std::size_t first, std::size_t count) const {
    QPolygonF points;
    for (std::size_t i = 0; i < count && p.Has(first + 2 * i + 2); ++i) {
      points << QPointF(p.S(first + 2 * i), p.S(first + 2 * i + 1));
    }
    return points;
  }

  void Poly(const Params& p, bool closed) {
    const QPolygonF points = Points(p, 1, p.U(0));
    if (points.size() < 2) return;
    Prepare();
    if (closed) {
      painter_.drawPolygon(points, state_.fillRule);
    } else {
      painter_.drawPolyline(points);
    }
  }

  void PolyPolygon(const Params& p) {
    const std::size_t polygons = p.U(0);
    if (!p.Has(1 + polygons)) return;
    // One path for all the polygons lets the fill rule see them together, so an inner polygon can
    // become a hole.
    QPainterPath path;
    path.setFillRule(state_.fillRule);
    std::size_t at = 1 + polygons;
    for (std::size_t i = 0; i < polygons; ++i) {
      const std::size_t count = p.U(1 + i);
      const QPolygonF points = Points(p, at, count);
      if (points.size() >= 2) path.addPolygon(points);
      path.closeSubpath();
      // Advances by the count even when a polygon was left out. With two polygons of 3 and 4
      // points, the first starts at word 3 and the second at word 9.
      at += 2 * count;
    }
    Prepare();
    painter_.drawPath(path);
  }

  void Arc(std::uint16_t function, const Params& p) {
    // yEnd, xEnd, yStart, xStart, then the box
    if (!p.Has(8)) return;
    const QRectF box = Box(p, 4);
    if (box.width() <= 0 || box.height() <= 0) return;
    const QPointF centre = box.center();
    // Multiplying by the opposite sides of the box turns the ellipse into a circle, and the minus
    // makes angles grow counter-clockwise as Qt counts them. In a box 200 by 100 centred on (100,
    // 50), the point (200, 50) gives 0 and (100, 0) gives 90 degrees.
    const auto angle = [&](double x, double y) {
      return std::atan2(-(y - centre.y()) * box.width(), (x - centre.x()) * box.height()) * 180 / std::numbers::pi;
    };
    const double start = angle(p.S(3), p.S(2));
    double span = angle(p.S(1), p.S(0)) - start;
    // The arc runs counter-clockwise from start to end: from 90 to 0 degrees is -90, so 270. Equal
    // points give the whole ellipse.
    if (span <= 0) span += 360;
    Prepare();
    // Qt takes sixteenths of a degree: 90 degrees are 1440.
    const int a = qRound(start * 16);
    const int s = qRound(span * 16);
    if (function == kArc) painter_.drawArc(box, a, s);
    if (function == kPie) painter_.drawPie(box, a, s);
    if (function == kChord) painter_.drawChord(box, a, s);
  }

  void DrawText(QPointF at, const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return;
    Prepare();
    painter_.setFont(state_.font.font);
    painter_.setPen(state_.textColour);
    const QString text = ToQString(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    const QFontMetricsF metrics(state_.font.font);
    const double width = metrics.horizontalAdvance(text);
    const int horizontal = state_.textAlign & 0x06;
    const int vertical = state_.textAlign & 0x18;
    if (state_.textAlign & 0x01) at = state_.current;
    painter_.translate(at);
    // Escapement turns counter-clockwise and Qt's rotate clockwise, so 900 becomes rotate(-90). It
    // follows the translate so that the text turns about its own point.
    if (state_.font.escapement != 0) painter_.rotate(-state_.font.escapement / 10.0);
    // drawText places the baseline: top alignment moves it down by the ascent, bottom alignment up
    // by the descent, and 24 leaves it on the point.
    QPointF origin(horizontal == 6   ? -width / 2
                   : horizontal == 2 ? -width
                                     : 0,
                   vertical == 24  ? 0
                   : vertical == 8 ? -metrics.descent()
                                   : metrics.ascent());
    painter_.drawText(origin, text);
    if (state_.textAlign & 0x01) state_.current = at + QPointF(horizontal == 2 ? -width : width, 0);
  }

  void TextOut(const Params& p) {
    const std::size_t count = p.U(0);
    // The text is padded to whole words: 5 bytes take words 1 to 3, so y is word 4 and x word 5.
    const std::size_t words = (count + 1) / 2;
    if (!p.Has(1 + words + 2)) return;
    DrawText(QPointF(p.S(1 + words + 1), p.S(1 + words)), p.Bytes(1, count));
  }

  void ExtTextOut(const Params& p) {
    // y, x, count, options, [rectangle], text
    const std::size_t count = p.U(2);
    const std::uint16_t options = p.U(3);
    // Either of these option bits means that a rectangle of four words stands before the text.
    const std::size_t first = (options & 0x0006) ? 8 : 4;
    if (!p.Has(first + (count + 1) / 2)) return;
    DrawText(QPointF(p.S(1), p.S(0)), p.Bytes(first, count));
  }

  void PatBlt(const Params& p) {
    // rop, height, width, y, x
    if (!p.Has(6)) return;
    Prepare();
    painter_.fillRect(QRectF(p.S(5), p.S(4), p.S(3), p.S(2)).normalized(), state_.brush);
  }

  void Blit(const BlitRecord& blit) {
    const std::optional<DibPixels> dib = DecodeDib(blit.dib, blit.colours);
    if (!dib) return;
    const QImage image = ToImage(*dib);
    // Source rows count from the bottom of the bitmap.
    const WmfRect& s = blit.source;
    // In a bitmap 100 rows high, y = 10 and height 30 give 60 as the top row.
    const QRectF source(s.x, image.height() - s.y - std::abs(s.height), std::abs(s.width), std::abs(s.height));
    const WmfRect& d = blit.destination;
    Prepare();
    painter_.save();
    // Serves pictures drawn as a mask and an image: multiplying by white, or taking the lighter of
    // black and the pixel beneath, leaves that pixel alone, as AND and OR do.
    if (blit.rasterOperation == kSrcAnd) painter_.setCompositionMode(QPainter::CompositionMode_Multiply);
    if (blit.rasterOperation == kSrcPaint) painter_.setCompositionMode(QPainter::CompositionMode_Lighten);
    painter_.drawImage(QRectF(d.x, d.y, d.width, d.height).normalized(), image, source);
    painter_.restore();
  }

  QPainter& painter_;
  const Metafile& metafile_;
  QRectF target_;
  QSizeF frame_;
  State state_;
  std::vector<State> saved_;
  std::vector<Object> objects_;
};

}  // namespace

void PlayMetafile(QPainter& painter, const Metafile& metafile, const QRectF& target) {
  if (!metafile.valid() || target.isEmpty()) return;
  painter.save();
  // The clip is set before Player replaces the transform, so the target is still read in the
  // caller's coordinates; save and restore keep both changes from the caller.
  painter.setClipRect(target, Qt::IntersectClip);
  Player(painter, metafile, target).Play();
  painter.restore();
}

}  // namespace varlo

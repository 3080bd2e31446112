// The glyph picture player: what the records draw, where, and in which
// colours, and malformed records drawing nothing.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "document/metafile.h"
#include "support/wmf_builder.h"
#include "ui/platform/glyph_picture.h"
#include "ui/platform/ui_fonts.h"
#include "ui/platform/wmf_player.h"

namespace varlo::test {
namespace {

using Words = std::vector<std::uint16_t>;

using wmf::kLineTo;
using wmf::kMoveTo;
using wmf::kPolygon;
using wmf::kRectangle;
using wmf::kRestoreDC;
using wmf::kSaveDC;
using wmf::kSetWindowOrg;
using wmf::kTextOut;
// Short names for the object records. A create record carries no slot number: the player gives the
// object a slot, and later select and delete records refer to it by that number.
constexpr std::uint16_t kCreateBrush = wmf::kCreateBrushIndirect;
constexpr std::uint16_t kCreatePen = wmf::kCreatePenIndirect;
constexpr std::uint16_t kCreateFont = wmf::kCreateFontIndirect;
constexpr std::uint16_t kSelect = wmf::kSelectObject;
constexpr std::uint16_t kDelete = wmf::kDeleteObject;

// A brush of colour 0x00BBGGRR.
Words SolidBrush(std::uint32_t colour) {
  // Style word, low half of the colour, high half, hatch word. Green, 0x0000FF00, becomes {0,
  // 0xFF00, 0, 0}; blue, 0x00FF0000, becomes {0, 0, 0x00FF, 0}.
  return {0, static_cast<std::uint16_t>(colour & 0xFFFF), static_cast<std::uint16_t>(colour >> 16), 0};
}

// Starts a picture with its window size alone, so a test can state its coordinates in units of its
// own. The record takes height before width.
WmfBuilder Frame(int width, int height) {
  WmfBuilder picture;
  picture.Record(kSetWindowExt, {static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(width)});
  return picture;
}

// Selects a pen of style 5, the null pen, so that counts of the fill colour are not upset by an
// outline. `slot` must be the number the new pen will get, the lowest one free: 1 after a single
// brush, 2 when two objects are still alive. The same builder comes back for chaining.
WmfBuilder& NoOutline(WmfBuilder& picture, std::uint16_t slot) {
  return picture.Record(kCreatePen, {5, 0, 0, 0, 0}).Record(kSelect, {slot});
}

// Draws the picture over the whole of a white image, one pixel per logical unit when `size` equals
// the window size. White therefore means untouched in the tests that call this.
QImage Play(const WmfBuilder& picture, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const std::vector<unsigned char> bytes = picture.Bytes();
  const Metafile metafile(bytes);
  PlayMetafile(painter, metafile, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

// Counts exact matches, so a pixel blended at an edge belongs to neither colour.
int Count(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

// A 1-bit DIB `width` x `height`, black and white palette, rows bottom up.
Words MonochromeDib(int width, int height, const std::vector<std::uint8_t>& rowBytes) {
  // One byte is written per row, so `width` may be at most 8 and `rowBytes` needs at least
  // `height` entries. An 8 by 2 bitmap takes 40 bytes of header, 8 of palette and 2 times 4 of
  // rows: 56 bytes, or 28 words.
  std::vector<unsigned char> bytes;
  const auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  put32(40);
  put32(static_cast<std::uint32_t>(width));
  put32(static_cast<std::uint32_t>(height));
  bytes.insert(bytes.end(), {1, 0, 1, 0});  // planes, bit count
  // Compression, image size, two resolutions and two colour counts, all zero. These 24 bytes and
  // the 16 before them make up the 40 announced at the start.
  for (int i = 0; i < 6; ++i) put32(0);
  put32(0x00000000);  // black
  put32(0x00FFFFFF);  // white
  for (int row = 0; row < height; ++row) {
    bytes.push_back(rowBytes[row]);
    bytes.insert(bytes.end(), {0, 0, 0});  // rows padded to 4 bytes
  }
  Words words;
  // Low byte first, as the builder writes words out again. The byte count is a multiple of 4, so
  // `i + 1` stays in range.
  for (std::size_t i = 0; i < bytes.size(); i += 2) words.push_back(bytes[i] | (bytes[i + 1] << 8));
  return words;
}

}  // namespace

// Each test slot builds its input record by record or from raw bytes, paints it into an image and
// checks pixels or counts of a colour.
class WmfPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once before the first test, so the fonts are installed when the text record
  // is played.
  void initTestCase() { InstallFonts(); }

  void rectangleFillsTheFrame() {
    const QImage image = Play(RedBlock(100, 50), QSize(100, 50));
    // The rectangle is as large as the window, so all 5000 pixels must be red, the last row and
    // column included.
    QCOMPARE(Count(image, QColor(255, 0, 0)), 100 * 50);
  }

  void logicalUnitsScaleToTheTarget() {
    WmfBuilder picture = Frame(1000, 1000);
    picture.Record(kCreateBrush, SolidBrush(0x0000FF00)).Record(kSelect, {0});
    NoOutline(picture, 1).Record(kRectangle, {500, 500, 0, 0});  // the top-left quarter
    const QImage image = Play(picture, QSize(40, 40));
    // 500 of 1000 units is 20 of 40 pixels, which makes exactly 400 green ones.
    QCOMPARE(Count(image, QColor(0, 255, 0)), 20 * 20);
    QCOMPARE(image.pixelColor(10, 10), QColor(0, 255, 0));
    QCOMPARE(image.pixelColor(30, 30), QColor(Qt::white));
  }

  void windowOriginMovesTheDrawing() {
    WmfBuilder picture = Frame(100, 100);
    picture.Record(kSetWindowOrg, {50, 50});
    picture.Record(kCreateBrush, SolidBrush(0x000000FF)).Record(kSelect, {0});
    // With the origin at 50, 50, unit 50 falls on pixel 0 and unit 100 on pixel 50. The rectangle,
    // given as bottom, right, top, left, so covers the upper-left quarter of the image.
    NoOutline(picture, 1).Record(kRectangle, {100, 100, 50, 50});
    const QImage image = Play(picture, QSize(100, 100));
    QCOMPARE(image.pixelColor(10, 10), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(60, 60), QColor(Qt::white));
  }

  void polygonIsFilled() {
    WmfBuilder picture = Frame(100, 100);
    picture.Record(kCreateBrush, SolidBrush(0x00FF0000)).Record(kSelect, {0});
    // A point count, then the points with x before y, unlike the rectangle: (0, 0), (100, 0) and
    // (0, 100).
    NoOutline(picture, 1).Record(kPolygon, {3, 0, 0, 100, 0, 0, 100});  // the upper-left half
    const QImage image = Play(picture, QSize(100, 100));
    QCOMPARE(image.pixelColor(10, 10), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(90, 90), QColor(Qt::white));
    // Half of 100 by 100 is 5000; the margin leaves room for the pixels along the diagonal.
    QVERIFY(qAbs(Count(image, QColor(0, 0, 255)) - 5000) < 200);
  }

  void linesInThePenColour() {
    WmfBuilder picture = Frame(100, 100);
    // Style 0 is a solid line, then width 4, an unused word and the two halves of red.
    picture.Record(kCreatePen, {0, 4, 0, 0x00FF, 0x0000}).Record(kSelect, {0});
    picture.Record(kMoveTo, {50, 0}).Record(kLineTo, {50, 100});  // y, x: a horizontal line at y 50
    const QImage image = Play(picture, QSize(100, 100));
    QCOMPARE(image.pixelColor(50, 50), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(50, 10), QColor(Qt::white));
    QVERIFY(Count(image, QColor(255, 0, 0)) >= 300);
  }

  void textInItsColour() {
    WmfBuilder picture = Frame(200, 100);
    // Height -60, bold; the face is bytes, two to a word.
    Words packed = {static_cast<std::uint16_t>(-60), 0, 0, 0, 700, 0, 0, 0, 0};
    const std::string face = "Arial";
    // The face name fills 32 bytes, here 16 words. "Arial" takes two words and the low half of a
    // third, and the zeros after it end the name.
    for (std::size_t i = 0; i < 16; ++i) {
      const std::uint16_t low = 2 * i < face.size() ? static_cast<std::uint8_t>(face[2 * i]) : 0;
      const std::uint16_t high = 2 * i + 1 < face.size() ? static_cast<std::uint8_t>(face[2 * i + 1]) : 0;
      packed.push_back(low | (high << 8));
    }
    picture.Record(kCreateFont, packed).Record(kSelect, {0});
    picture.Record(wmf::kSetTextColor, {0x00FF, 0x0000});  // red
    picture.Record(wmf::kSetBkMode, {1});                  // transparent
    // Length 2, the two letters "Ab" in one word, then y 20 and x 10.
    picture.Record(kTextOut, {2, 'A' | ('b' << 8), 20, 10});
    const QImage image = Play(picture, QSize(200, 100));
    int red = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 200; ++x) {
        const QColor c = image.pixelColor(x, y);
        // White also has a red channel of 255, so it is the low green that tells text from
        // background. Pale pixels at the edges of the letters are left out.
        if (c.red() > 200 && c.green() < 80) {
          ++red;
          QVERIFY2(x >= 8 && y >= 18 && x < 120 && y < 90, qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
      }
    }
    // The position check in the loop passes when nothing is drawn, so the amount of red is checked
    // as well.
    QVERIFY(red > 200);
  }

  void bitmapStretchedIntoPlace() {
    // Two rows of 8 pixels: the bottom row (first in the file) black and
    // white by halves, the top row white.
    const Words dib = MonochromeDib(8, 2, {0x0F, 0xFF});
    // After the operation and the colour usage come source height, width, y and x, then target
    // height, width, y and x. The bitmap follows these eleven words directly.
    Words params = {0x0020, 0x00CC, 0, 2, 8, 0, 0, 40, 80, 0, 0};  // SRCCOPY, DIB colours, 8x2 into 80x40
    params.insert(params.end(), dib.begin(), dib.end());
    WmfBuilder picture = Frame(80, 40);
    picture.Record(kStretchDib, params);
    // A blue ground instead of the white one from Play, since white is one of the bitmap's own
    // colours. Blue left at the end would mean a part the bitmap did not cover.
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    {
      // The inner block ends the painter before the pixels are read.
      QPainter painter(&image);
      const std::vector<unsigned char> bytes = picture.Bytes();
      PlayMetafile(painter, Metafile(bytes), QRectF(0, 0, 80, 40));
    }
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));  // top row
    QCOMPARE(image.pixelColor(70, 10), QColor(Qt::white));
    // 0x0F has its four high bits clear, and the highest bit is the leftmost pixel: four black,
    // then four white. Each source row becomes 20 pixels high, so y 30 lies in the bottom one.
    QCOMPARE(image.pixelColor(10, 30), QColor(Qt::black));  // bottom row, left half
    QCOMPARE(image.pixelColor(70, 30), QColor(Qt::white));
    QCOMPARE(Count(image, QColor(0, 0, 255)), 0);
  }

  void savedStateComesBack() {
    WmfBuilder picture = Frame(100, 100);
    picture.Record(kCreateBrush, SolidBrush(0x000000FF)).Record(kSelect, {0});
    NoOutline(picture, 1);
    picture.Record(kSaveDC, {});
    picture.Record(kCreateBrush, SolidBrush(0x0000FF00)).Record(kSelect, {2});
    // -1 means the state saved last. The green brush in slot 2 was selected after the save, so the
    // rectangle must come out in the red of slot 0, still without an outline.
    picture.Record(kRestoreDC, {static_cast<std::uint16_t>(-1)});
    picture.Record(kRectangle, {100, 100, 0, 0});
    QCOMPARE(Count(Play(picture, QSize(100, 100)), QColor(255, 0, 0)), 100 * 100);
  }

  void deletedSlotsAreReused() {
    WmfBuilder picture = Frame(100, 100);
    picture.Record(kCreateBrush, SolidBrush(0x000000FF));  // slot 0
    picture.Record(kCreateBrush, SolidBrush(0x0000FF00));  // slot 1
    picture.Record(kDelete, {0});
    picture.Record(kCreateBrush, SolidBrush(0x00FF0000));  // slot 0 again
    picture.Record(kSelect, {0});
    // The third brush took the freed slot 0, so the pen gets slot 2. Blue shows that selecting
    // slot 0 finds the new brush and not the deleted red one.
    NoOutline(picture, 2).Record(kRectangle, {100, 100, 0, 0});
    QCOMPARE(Count(Play(picture, QSize(100, 100)), QColor(0, 0, 255)), 100 * 100);
  }

  void malformedRecordsDrawNothing() {
    WmfBuilder picture = Frame(100, 100);
    // A valid red brush is selected first, so a bad record that did get drawn would leave colour
    // on the white image.
    picture.Record(kCreateBrush, SolidBrush(0x000000FF)).Record(kSelect, {0});
    picture.Record(kPolygon, {40000, 0, 0, 100});            // far more points than it holds
    picture.Record(kRectangle, {100, 100});                  // too short
    picture.Record(kTextOut, {60000, 'A'});                  // a text longer than the record
    picture.Record(kStretchDib, {0x0020, 0x00CC, 0, 2, 8});  // no bitmap
    // The bitmap is cut off after its width: a header size of 40, then 0x7FFFFFFF from the last
    // two words, with no height, palette or rows.
    picture.Record(kStretchDib, {0x0020, 0x00CC, 0, 2, 8, 0, 0, 40, 80, 0, 0, 40, 0, 0xFFFF, 0x7FFF});
    picture.Record(kSelect, {999});
    // No state has been saved and slot 999 was never filled, so neither this record nor the one
    // before it has anything to act on.
    picture.Record(kRestoreDC, {5});
    QCOMPARE(Count(Play(picture, QSize(100, 100)), QColor(Qt::white)), 100 * 100);
  }

  void invalidMetafileDrawsNothing() {
    // Four bytes, where the header alone takes nine words, or 18 bytes.
    const std::vector<unsigned char> bytes = {1, 0, 2, 0};
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PlayMetafile(painter, Metafile(bytes), QRectF(0, 0, 20, 20));
    painter.end();
    QCOMPARE(Count(image, QColor(Qt::white)), 400);
  }

  void imageGlyphsAreDrawnByTheImageReaders_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("kind");
    QTest::newRow("png") << QByteArray("PNG") << static_cast<int>(PictFormat::Png);
    // The format travels through the table as an int and is cast back to PictFormat in the test.
    QTest::newRow("jpeg") << QByteArray("JPEG") << static_cast<int>(PictFormat::Jpeg);
  }
  void imageGlyphsAreDrawnByTheImageReaders() {
    QFETCH(QByteArray, format);
    QFETCH(int, kind);
    QImage source(4, 2, QImage::Format_RGB32);
    source.fill(Qt::blue);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(source.save(&buffer, format.constData(), 100));
    const std::vector<unsigned char> bytes(encoded.begin(), encoded.end());
    const cPict picture(PictHeader{static_cast<PictFormat>(kind), 0, 0, 0, 0, 0}, ToHexText(bytes));
    QVERIFY(picture.kept() && picture.valid());
    // The header passes only zeros after the format, so the size of 4 by 2 has to come from the
    // encoded image itself.
    QCOMPARE(picture.bounds().right, 4);
    QCOMPARE(picture.bounds().bottom, 2);

    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawGlyphPicture(painter, picture, QRectF(0, 0, 40, 20));
    painter.end();
    // JPEG is lossy, so the blue is checked by limits and not for equality. The red limit matters
    // too, because the white ground has full blue as well.
    QVERIFY(qBlue(image.pixel(20, 10)) > 200 && qRed(image.pixel(20, 10)) < 50);
    QVERIFY(qBlue(image.pixel(2, 2)) > 200);
  }
};

}  // namespace varlo::test

// Supplies main, which sets up the Qt application and runs the slots. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(varlo::test::WmfPlayerTest)
#include "wmf_player_test.moc"

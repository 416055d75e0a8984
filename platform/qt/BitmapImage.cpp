#include "platform/qt/BitmapImage.h"

#include <QList>
#include <QtEndian>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

QList<QRgb> ColourTableOf(const Bitmap& bitmap)
{
    // Indices beyond the bitmap's table show black, as Bitmap::ColorOfValue has it.
    QList<QRgb> table(qsizetype(1) << bitmap.Depth(), qRgb(0, 0, 0));
    const std::vector<RgbQuad>& entries = bitmap.ColorTable();
    for (size_t i = 0; i < entries.size() && i < size_t(table.size()); ++i) {
        table[qsizetype(i)] = qRgb(entries[i].red, entries[i].green, entries[i].blue);
    }
    return table;
}

// The Qt format that reads the bitmap's rows as they are, or Invalid.
QImage::Format NativeFormat(const Bitmap& bitmap)
{
    switch (bitmap.Depth()) {
    case 1: return QImage::Format_Mono;
    case 8: return QImage::Format_Indexed8;
    // 24 bits are blue-green-red, Qt's BGR888, but Qt paints that format several times slower
    // than a conversion of the rectangle costs (see Of).
    case 16:
        // Qt's 16-bit formats are host-order words; the bitmap's are little-endian.
        if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
            return QImage::Format_Invalid;
        if (bitmap.Masks() == Bitmap::kDefault16)
            return QImage::Format_RGB555;
        if (bitmap.Masks() == BitFields{0xF800, 0x07E0, 0x001F})
            return QImage::Format_RGB16;
        return QImage::Format_Invalid;
    default: return QImage::Format_Invalid;
    }
}

}  // namespace

BitmapImage BitmapImage::Of(const Bitmap& bitmap, const Rect& rect)
{
    const Rect r = rect.Normalized();
    const int left = std::max(r.left, 0), top = std::max(r.top, 0);
    const int right = std::min(r.right, bitmap.Width()), bottom = std::min(r.bottom, bitmap.Height());
    BitmapImage view;
    if (left >= right || top >= bottom)
        return view;
    const int width = right - left, height = bottom - top;

    const QImage::Format native = NativeFormat(bitmap);
    if (native != QImage::Format_Invalid) {
        // Whole rows from x = 0, so that every scan line starts on the 4-byte boundary Qt
        // asks of wrapped data; the painter picks the columns through `source`.
        view.image = QImage(bitmap.Row(top), bitmap.Width(), height, qsizetype(bitmap.Stride()), native);
        if (bitmap.IsIndexed())
            view.image.setColorTable(ColourTableOf(bitmap));
        view.source = QRect(left, 0, width, height);
        view.wrapsBitmap = view.image.constBits() == bitmap.Row(top);
        return view;
    }

    if (bitmap.Depth() == 24) {
        // Into Qt's 32-bit RGB, which the painter draws at the speed of a copy: a pixel's blue,
        // green and red bytes read as a little-endian word are its 0xRRGGBB value, whatever the
        // byte after them, which the 0xFF of the word's top byte replaces. The last pixel of a
        // row is read byte by byte, as nothing may follow it.
        view.image = QImage(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const uint8_t* from = bitmap.Row(top + y) + size_t(left) * 3;
            QRgb* line = reinterpret_cast<QRgb*>(view.image.scanLine(y));
            for (int x = 0; x + 1 < width; ++x, from += 3) {
                uint32_t word;
                std::memcpy(&word, from, sizeof word);
                line[x] = qFromLittleEndian(word) | 0xFF000000u;
            }
            line[width - 1] = qRgb(from[2], from[1], from[0]);
        }
    } else if (bitmap.IsIndexed()) {  // 4 bits: widened to one byte per index
        view.image = QImage(width, height, QImage::Format_Indexed8);
        view.image.setColorTable(ColourTableOf(bitmap));
        for (int y = 0; y < height; ++y) {
            uchar* line = view.image.scanLine(y);
            for (int x = 0; x < width; ++x)
                line[x] = uchar(bitmap.PixelAt(left + x, top + y));
        }
    } else if (bitmap.Depth() == 32 && bitmap.Masks() == Bitmap::kDefault32) {
        // Qt's 32-bit RGB wants 0xFF in the byte the bitmap leaves undefined.
        view.image = QImage(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const uint8_t* from = bitmap.Row(top + y) + size_t(left) * 4;
            QRgb* line = reinterpret_cast<QRgb*>(view.image.scanLine(y));
            for (int x = 0; x < width; ++x, from += 4)
                line[x] = qRgb(from[2], from[1], from[0]);
        }
    } else {
        view.image = QImage(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(view.image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const Rgb c = bitmap.ColorAt(left + x, top + y);
                line[x] = qRgb(c.red, c.green, c.blue);
            }
        }
    }
    view.source = QRect(0, 0, width, height);
    return view;
}

#include <gtest/gtest.h>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "app/PixelIcon.h"

namespace {

// The pixels alone, as 32-bit ARGB rows: some of the PNG files carry a gamma and primaries,
// which the program never applies to an icon.
QByteArray Pixels(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

// The plain bytes the toolbar and the window show are the pixels of the PNG files the build made
// them from, as Qt's own PNG reader sees them.
TEST(PixelIcon, EveryIconShowsThePixelsOfItsPng)
{
    const struct {
        const char* name;
        int size;
    } icons[] = {{"new-file", 16}, {"open-file", 16},  {"picture", 16},   {"save", 16},      {"save-as", 16},
                 {"paste", 16},    {"properties", 16}, {"rectangle", 16}, {"circle", 16},    {"polygon", 16},
                 {"question", 16}, {"undo", 16},       {"redo", 16},      {"zonewright", 64}};
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.name);
        const QString path = QStringLiteral(":/zonewright/icons/") + QLatin1String(icon.name);
        const QSize size(icon.size, icon.size);
        const QIcon pixels = PixelIcon(path + QStringLiteral(".rgba"), size);
        ASSERT_FALSE(pixels.isNull());
        QImageReader reader(path + QStringLiteral(".png"), "png");
        const QPixmap png = QPixmap::fromImage(reader.read());
        ASSERT_EQ(png.size(), size);
        EXPECT_EQ(Pixels(pixels.pixmap(size)), Pixels(png));
    }
}

TEST(PixelIcon, MissingResourceOrWrongSizeGivesANullIcon)
{
    const QString save = QStringLiteral(":/zonewright/icons/save.rgba");
    EXPECT_TRUE(PixelIcon(QStringLiteral(":/zonewright/icons/no-such.rgba"), QSize(16, 16)).isNull());
    EXPECT_TRUE(PixelIcon(save, QSize(16, 15)).isNull());
    EXPECT_TRUE(PixelIcon(save, QSize(32, 32)).isNull());
    EXPECT_TRUE(PixelIcon(save, QSize(0, 0)).isNull());
    EXPECT_FALSE(PixelIcon(save, QSize(16, 16)).isNull());
}

}  // namespace

// Writes the pixels of a PNG file as plain RGBA rows, top to bottom, with straight alpha: the
// form in which the program keeps its toolbar images and window icon, so that start-up wraps
// them without decoding (app/PixelIcon). The build runs it for every image in res/icons.
//
//   zw_raw_icon IN.png OUT.rgba

#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zw_raw_icon IN.png OUT.rgba\n");
        return 2;
    }
    QImage image;
    if (!image.load(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "zw_raw_icon: %s is not a PNG picture that can be read\n", argv[1]);
        return 1;
    }
    image = image.convertToFormat(QImage::Format_RGBA8888);
    QFile out(QString::fromLocal8Bit(argv[2]));
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const qint64 rowBytes = qint64(image.width()) * 4;
    for (int y = 0; written && y < image.height(); ++y)
        written = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
    if (!written || !out.flush()) {
        std::fprintf(stderr, "zw_raw_icon: cannot write %s: %s\n", argv[2], qPrintable(out.errorString()));
        out.remove();
        return 1;
    }
    return 0;
}

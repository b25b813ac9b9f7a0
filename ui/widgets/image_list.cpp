#include "image_list.h"

#include <QIconEngine>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <map>
#include <utility>

namespace {

QString iconPath(int index) { return QStringLiteral(":/icons/%1.svg").arg(index, 2, 10, QLatin1Char('0')); }

// A disabled picture is a flat mid grey, half faded into whatever ground it is drawn on, so it
// looks disabled under light and dark palettes alike and vanishes under neither. (Qt's own
// disabled copy maps brightness onto the palette's window colour, which on a dark ground leaves
// some pictures brighter than the enabled ones and others nearly gone.)
void fade(QImage& image) {
    constexpr int kOpacity = 45;  // per cent
    for (int y = 0; y < image.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = pixel[x];
            const int alpha = qAlpha(c);
            if (alpha == 0) continue;
            // Brightness of the unpremultiplied colour, pressed into 80..176.
            const int brightness = (qRed(c) * 11 + qGreen(c) * 16 + qBlue(c) * 5) / 32 * 255 / alpha;
            const int grey = 80 + brightness * 96 / 255;
            const int a = alpha * kOpacity / 100;
            pixel[x] = qRgba(grey * a / 255, grey * a / 255, grey * a / 255, a);  // premultiplied
        }
    }
}

// Draws one of the SVG pictures at the size asked for (device pixels, so it is crisp at any
// scaling), a second picture for the selected state if given, and our own disabled copy.
class PictureEngine : public QIconEngine {
public:
    PictureEngine(QString normal, QString selected) : files_{std::move(normal), std::move(selected)} {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int which = mode == QIcon::Selected ? 1 : 0;
        const quint64 key = quint64(size.width()) << 32 | quint64(size.height()) << 2 | quint64(which) << 1 |
                            quint64(mode == QIcon::Disabled);
        if (const auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(files_[which]).render(&painter);
        painter.end();
        if (mode == QIcon::Disabled) fade(image);
        return cache_[key] = QPixmap::fromImage(std::move(image));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PictureEngine(*this); }
    QString key() const override { return QStringLiteral("VeltronPicture"); }

private:
    QString files_[2];
    std::map<quint64, QPixmap> cache_;  // by size, picture and whether disabled
};

}  // namespace

ImageList::ImageList() {
    for (int i = 0; i < Count; ++i) icons_.emplace_back(new PictureEngine(iconPath(i), iconPath(i)));
}

QIcon ImageList::nodeIcon(int image, int selectedImage) const {
    return QIcon(new PictureEngine(iconPath(image), iconPath(selectedImage)));
}

#include "image_list.h"

#include <QString>

namespace {
QString iconPath(int index) { return QStringLiteral(":/icons/%1.svg").arg(index, 2, 10, QLatin1Char('0')); }
}  // namespace

ImageList::ImageList() {
    for (int i = 0; i < Count; ++i) icons_.emplace_back(iconPath(i));
}

QIcon ImageList::nodeIcon(int image, int selectedImage) const {
    if (image == selectedImage) return icons_[static_cast<std::size_t>(image)];
    QIcon icon;
    icon.addFile(iconPath(image), {}, QIcon::Normal);
    icon.addFile(iconPath(selectedImage), {}, QIcon::Selected);
    return icon;
}

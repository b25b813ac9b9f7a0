#include "embedded_volumes.h"

#include <QResource>

catalogue::VolumeStore embeddedVolumes() {
    catalogue::VolumeStore store;
    for (int resource : {1, 2}) {
        const QResource data(QStringLiteral(":/volumes/%1").arg(resource));
        const QByteArray bytes = data.uncompressedData();
        store.put(resource, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    return store;
}

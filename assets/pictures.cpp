#include "assets/pictures.h"

#include <QFile>
#include <QString>

// The resource file is compiled into this static library; registering it from here makes every
// program that asks for a picture pull it in.
static void registerPictureResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

namespace kelvane {
namespace {

QByteArray readResource(const QString& path) {
    registerPictureResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QImage decodeJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
    return QImage::fromData(bytes, "JPEG");
}

}  // namespace

QByteArray formPictureBytes(int formIndex) {
    if (formIndex < 1 || formIndex > kFormCount) {
        return {};
    }
    return readResource(
        QStringLiteral(":/kelvane/forms/form_%1.jpg").arg(formIndex, 2, 10, QLatin1Char('0')));
}

QImage formPicture(int formIndex) {
    return decodeJpeg(formPictureBytes(formIndex));
}

QByteArray pbIconBytes(int number) {
    if (number < 1 || number > kPbIconCount) {
        return {};
    }
    return readResource(QStringLiteral(":/kelvane/pb/pb_%1.jpg").arg(number));
}

QImage pbIcon(int number) {
    return decodeJpeg(pbIconBytes(number));
}

}  // namespace kelvane

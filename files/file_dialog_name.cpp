/*
 * Hands the view's bytes to QFile::decodeName by its length, not up to a zero byte, and returns
 * the decoded name as UTF-8.
 */
#include "files/file_dialog_name.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace kelvane {

std::string fileDialogName(std::string_view diskName) {
    return QFile::decodeName(QByteArray(diskName.data(), static_cast<qsizetype>(diskName.size())))
        .toStdString();
}

}  // namespace kelvane

/*
 * Converts GBK byte strings to and from QString by way of UTF-8; the Lines variants also turn CR
 * LF and lone CR into LF on reading, and LF into CR LF on writing.
 */
#include "window/qt/gbk_text.h"

#include <QByteArray>

#include "rules/gbk.h"

namespace kelvane {

QString fromGbk(std::string_view gbk) {
    const std::string utf8 = gbkToUtf8(gbk);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toGbk(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return utf8ToGbk(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString fromGbkLines(std::string_view gbk) {
    QString text = fromGbk(gbk);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Runs after the CR LF pass, so only lone CRs are left to change.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string toGbkLines(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toGbk(lines);
}

}  // namespace kelvane

#include "window/toolkit_translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace kelvane {

bool loadToolkitTranslations(QTranslator& translator) {
    // The widgets' texts are all in the base module's catalogue. The catalogue named after the
    // whole toolkit only pulls this one in together with others the program does not use, and
    // fails to load as a whole when any of those is missing.
    return translator.load(QStringLiteral("qtbase_zh_CN"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void useChineseToolkitLocale() {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China));
}

}  // namespace kelvane

/*
 * Sets up the toolkit before any window: installs the Chinese toolkit texts when they load, or
 * returns no translator when they don't, then sets the locale and font substitutions.
 */
#include "window/program_start.h"

#include <QCoreApplication>
#include <QTranslator>

#include "window/fonts.h"
#include "window/toolkit_translations.h"

namespace kelvane {

std::unique_ptr<QTranslator> prepareToolkit() {
    auto toolkitTexts = std::make_unique<QTranslator>();
    if (loadToolkitTranslations(*toolkitTexts)) {
        QCoreApplication::installTranslator(toolkitTexts.get());
    } else {
        toolkitTexts.reset();
    }
    useChineseToolkitLocale();
    installFontSubstitutions();
    return toolkitTexts;
}

}  // namespace kelvane

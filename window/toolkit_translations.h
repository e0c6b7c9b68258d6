#pragma once

class QTranslator;

namespace kelvane {

// Loads Qt's own Simplified Chinese texts (the standard buttons, the file dialogs, the context
// menus of edit boxes) into translator, whatever the system's language, so that the toolkit speaks
// the language of the program's own texts. Returns false when they are not installed; the toolkit
// then keeps its English texts and nothing else changes.
bool loadToolkitTranslations(QTranslator& translator);

// Makes Simplified Chinese (China) the toolkit's default locale, whatever the system's, for the
// numbers, sizes and dates that the toolkit writes itself, such as those of the file dialog. The
// program's own texts never go through a locale: its numbers are written and read in one fixed
// form.
void useChineseToolkitLocale();

}  // namespace kelvane

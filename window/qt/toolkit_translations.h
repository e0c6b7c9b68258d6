#pragma once

class QTranslator;

namespace kelvane {

// Loads Qt's own Simplified Chinese texts (the standard buttons, the file dialogs, the context
// menus of edit boxes) into translator, whatever the system's language, so that the toolkit speaks
// the language of the program's own texts. Returns false when they are not installed; the toolkit
// then keeps its English texts and nothing else changes.
bool loadToolkitTranslations(QTranslator& translator);

}  // namespace kelvane

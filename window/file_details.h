#pragma once

class QFileDialog;

namespace kelvane {

// The file dialog's detail view in the program's language. The toolkit's file model writes sizes
// and dates in the system's locale, which under a C or English locale gives "179 bytes" and
// "14 Dec 2026" beside Chinese headers; the dialog then shows them in the toolkit's locale (set to
// Simplified Chinese at start: "179 字节", "2026/12/14 20:31"), widens the size and date columns
// to show them whole and opens wide enough to show every column.
void showDetailsInToolkitLocale(QFileDialog& dialog);

}  // namespace kelvane

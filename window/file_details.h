#pragma once

class QFileDialog;

namespace kelvane {

// The file dialog's detail view in the program's language, every column wide enough for what it
// shows:
// - The toolkit's file model writes sizes and dates in the system's locale, which under a C or
//   English locale gives "179 bytes" and "14 Dec 2026" beside Chinese headers; the dialog shows
//   them in the toolkit's locale (set to Simplified Chinese at start: "179 字节",
//   "2026/12/14 20:31").
// - The words the model writes in English whatever the language ("Folder", "Drive", ...) are
//   shown in Chinese, the size column is headed "大小", and ".mag" files are typed as the
//   program's plans ("Kelvane Mag 方案").
// - The size, type and date columns widen to show their texts whole, and the dialog widens to show
//   every column.
void showDetailsInToolkitLocale(QFileDialog& dialog);

}  // namespace kelvane

#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "window/dialogs.h"

namespace kelvane::test {

// Dialogs that never block: each message box is written down and closed with OK, each file dialog
// written down and answered from a queue (an empty queue answers cancel), each file used written
// down.
class RecordingDialogs : public Dialogs {
  public:
    struct Message {
        QString text;
        QString title;
    };
    struct FileDialog {
        FileDialogMode mode;
        QString proposedName;
    };

    void showMessage(QWidget*, const QString& text, const QString& title) override {
        messages.push_back({text, title});
    }

    std::optional<QString> getFileName(QWidget*, FileDialogMode mode,
                                       const QString& proposedName) override {
        fileDialogs.push_back({mode, proposedName});
        if (answers.empty()) {
            return std::nullopt;
        }
        // The name is taken out on its own: GCC 12 at -O2 takes a copied optional QString for
        // uninitialised (-Wmaybe-uninitialized).
        const bool confirmed = answers.front().has_value();
        QString name = confirmed ? std::move(*answers.front()) : QString();
        answers.pop_front();
        if (!confirmed) {
            return std::nullopt;
        }
        return name;
    }

    void fileUsed(const QString& path) override { usedFiles.push_back(path); }

    std::vector<Message> messages;
    std::vector<FileDialog> fileDialogs;
    std::vector<QString> usedFiles;  // every file opened or saved, in order
    std::deque<std::optional<QString>> answers;
};

}  // namespace kelvane::test

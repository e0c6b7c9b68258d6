#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_access.h"
#include "planner/display_model.h"
#include "planner/planner_ui.h"

namespace kelvane::test {

// A message box as the planner asked for it.
struct ShownMessage {
    std::string text;   // GBK
    std::string title;  // GBK, empty for none
};

struct ShownChoices {
    int classIndex;
    int idIndex;
    bool storeEveryTime;
};

// A window without a screen: it writes down what the planner asks of it and answers the file
// dialogs from queues (an empty queue answers cancel), but only counts the display refreshes, which
// therefore cost it nothing: benchmarks time the planner behind it, and a test that looks at each
// refresh itself overrides applyDisplay.
class ScreenlessUi : public PlannerUi {
  public:
    void applyDisplay(const DisplayModel&) override { ++refreshCount; }
    void showMessage(const std::string& text, const std::string& title) override {
        messages.push_back({text, title});
    }
    void showChoices(int classIndex, int idIndex, bool storeEveryTime) override {
        choices.push_back({classIndex, idIndex, storeEveryTime});
    }
    void resetInputs() override { ++resetInputsCount; }
    std::optional<std::string> askSaveFileName(const std::string& proposedName) override {
        proposedNames.push_back(proposedName);
        return next(saveAnswers);
    }
    std::optional<std::string> askOpenFileName() override {
        ++openDialogs;
        return next(openAnswers);
    }
    void fileUsed(const std::string& path) override { usedFiles.push_back(path); }

    int refreshCount = 0;
    std::vector<ShownMessage> messages;
    std::vector<ShownChoices> choices;
    int resetInputsCount = 0;
    std::vector<std::string> proposedNames;
    int openDialogs = 0;
    std::vector<std::string> usedFiles;  // every file opened or saved, in order
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<std::optional<std::string>> openAnswers;

  private:
    static std::optional<std::string> next(std::deque<std::optional<std::string>>& answers) {
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The same window keeping the last display model it was given, and the log of it.
class RecordingUi : public ScreenlessUi {
  public:
    void applyDisplay(const DisplayModel& model) override {
        ScreenlessUi::applyDisplay(model);
        lastModel = model;
        lastLog = std::string(model.feedLog);
        lastLogData = model.feedLog.data();
        lastModel.feedLog = {};  // the view dies with the planner's next change
    }

    DisplayModel lastModel;
    std::string lastLog;
    const char* lastLogData = nullptr;
};

// A disk in memory. A write can be made to fail with a reason; a missing file cannot be read.
class MemoryFiles : public FileAccess {
  public:
    std::optional<WriteFailure> writeAtomically(const std::string& path, std::string_view bytes,
                                                std::size_t maxBytes) override {
        ++writes;
        lastWriteMaxBytes = maxBytes;
        if (writeFailure.has_value()) {
            return writeFailure;
        }
        if (bytes.size() > maxBytes) {
            return WriteFailure{"too large", FileLeft::kOldFileKept};
        }
        files[path] = std::string(bytes);
        return std::nullopt;
    }
    ReadResult readWhole(const std::string& path, std::size_t maxBytes) override {
        lastMaxBytes = maxBytes;
        readPaths.push_back(path);
        const auto found = files.find(path);
        if (found == files.end()) {
            return {std::nullopt, "no such file"};
        }
        if (found->second.size() > maxBytes) {
            return {std::nullopt, "too large"};
        }
        return {found->second, std::string()};
    }

    std::map<std::string, std::string> files;
    std::optional<WriteFailure> writeFailure;
    int writes = 0;
    std::vector<std::string> readPaths;  // every path Open read, in order
    std::size_t lastMaxBytes = 0;
    std::size_t lastWriteMaxBytes = 0;
};

}  // namespace kelvane::test

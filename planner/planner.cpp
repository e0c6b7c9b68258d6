#include "planner/planner.h"

#include <cstdint>
#include <string>
#include <utility>

#include "files/mag_file.h"
#include "planner/count_text.h"
#include "rules/feeding.h"
#include "rules/form_catalogue.h"
#include "rules/gbk.h"
#include "rules/lists.h"
#include "rules/mag_cells.h"
#include "rules/storage.h"

namespace kelvane {
namespace {

// The version of the project in the root CMakeLists.txt, handed in by the build.
constexpr std::string_view kVersionText = KELVANE_VERSION;

struct PlannerTexts {
    std::string aboutTitle;     // "关于"
    std::string saveFailed;     // the first line of a failed save's message
    std::string openFailed;     // the first line of a refused Open's message
    std::string planUnchanged;  // the last line of a refused Open's message
    // The last line of a failed save's message: what became of the file (FileLeft).
    std::string oldFileKept;
    std::string nothingMade;
    std::string mayBeDamaged;
    std::string credit;  // the credit line, short enough for its 80-px label
};

const PlannerTexts& texts() {
    static const PlannerTexts built{
        utf8ToGbk("关于"),
        utf8ToGbk("方案未保存　　"),
        utf8ToGbk("无法打开文件　　"),
        utf8ToGbk("当前方案没有改变。"),
        utf8ToGbk("文件没有写入，原来的文件没有改变。"),
        utf8ToGbk("文件没有写入，也没有创建新文件。"),
        utf8ToGbk("写入文件时出错，原来的文件可能已经损坏。"),
        utf8ToGbk("Kelvane制作"),
    };
    return built;
}

// The message of a Save or Open that did not happen: the first line, after an empty line the
// reason when there is one, and last what became of what the user may fear for: for an Open the
// plan on screen, for a Save the file (the plan on screen is never at risk in a save).
std::string failureMessage(const std::string& firstLine, const std::string& reason,
                           const std::string& lastLine) {
    std::string text = firstLine + "\r\n\r\n";
    if (!reason.empty()) {
        text += reason + "\r\n";
    }
    return text + lastLine;
}

const std::string& fileLeftText(FileLeft file) {
    switch (file) {
        case FileLeft::kOldFileKept:
            return texts().oldFileKept;
        case FileLeft::kNothingMade:
            return texts().nothingMade;
        case FileLeft::kMayBeDamaged:
            break;
    }
    return texts().mayBeDamaged;
}

}  // namespace

const std::string& creditLine() {
    return texts().credit;
}

Planner::Planner(PlannerUi& ui, FileAccess& files) : ui_(ui), files_(files) {}

void Planner::onMainWindowCreated() {
    mag_ = startRecord();
    ++logEpoch_;
    refreshDisplay();
}

std::string Planner::windowTitle() const {
    return std::string(kProgramName) + " Ver " + std::string(kVersionText);
}

void Planner::onFeedClicked(int item, std::string_view countText) {
    if (findFeedItem(item) == nullptr) {
        return;  // only the eleven feed buttons call this
    }
    beginChange();
    const std::int32_t count = truncateCount(countTextValue(countText));
    chargeFeedRequest(mag_, item, count);
    applyFeedings(mag_, count, [this] { refreshDisplay(); });
}

std::optional<std::string> Planner::onCountChanged(std::string_view content) {
    // Pure, so the nested run that the correction's own write raises finds "100" or "1" in range
    // and asks for nothing.
    const double value = countTextValue(content);
    if (value > kMaxCount) {
        return std::to_string(kMaxCount);
    }
    if (value < kMinCount) {
        return std::to_string(kMinCount);
    }
    return std::nullopt;
}

void Planner::onClassSelected(int selection) {
    chooseClassOrId(mag_.classIndex, selection);
}

void Planner::onIdSelected(int selection) {
    chooseClassOrId(mag_.idIndex, selection);
}

void Planner::chooseClassOrId(std::int32_t& field, int selection) {
    beginChange();
    field = selection + 1;
    // Class first, ID in parentheses, whichever changed. Both come from the lists, so the line is
    // never empty for a record the planner holds.
    const std::string line = classIdLogLine(mag_.classIndex, mag_.idIndex);
    if (!line.empty()) {
        appendLogLine(mag_, line);
    }
    refreshDisplay();
}

void Planner::onCellSelected(int selection) {
    selectedCell_ = selection;
}

void Planner::onStoreEveryTimeClicked(bool checked) {
    beginChange();
    setStoreEveryTime(mag_, checked);
    refreshDisplay();
}

void Planner::onStoreClicked() {
    // The refresh disables the store button while a store is not possible; the rule itself tests
    // nothing.
    beginChange();
    store(mag_);
    refreshDisplay();
}

void Planner::useMagCell() {
    // Also for the prompt and a refusal: every click is one undo step.
    beginChange();
    const CellUse use = applyMagCell(mag_, selectedCell_);
    if (!use.message.empty()) {
        ui_.showMessage(use.message, std::string());
    }
    refreshDisplay();
}

void Planner::beginChange() {
    editedSinceLoad_ = 1;
    undoHistory_.push(mag_);
}

void Planner::onUndoClicked() {
    // The undo button is disabled while there is nothing to undo, and a disabled button runs no
    // handler; the planner keeps the same rule for callers that are not a button.
    if (!canUndo(editedSinceLoad_, undoHistory_.count())) {
        return;
    }
    restoreUndoSnapshot();
}

void Planner::restoreUndoSnapshot() {
    // The log is cut back to an earlier length of itself: the same epoch.
    if (!undoHistory_.restore(mag_)) {
        return;
    }
    ui_.showChoices(mag_.classIndex, mag_.idIndex, mag_.storeEveryTime);
    refreshDisplay();
}

void Planner::onResetMenu() {
    // No question, no snapshot: the plan starts anew and the history is emptied.
    ui_.showChoices(1, 1, false);
    ui_.resetInputs();
    mag_ = startRecord();
    ++logEpoch_;
    selectedCell_ = 0;
    editedSinceLoad_ = 0;
    undoHistory_.clear();
    refreshDisplay();
}

void Planner::onSaveMenu() {
    const FormEntry* form = findForm(mag_.formIndex);
    const std::string proposed =
        (form != nullptr ? form->name : std::string()) + "_Lv" + std::to_string(mag_.level);
    const std::optional<std::string> chosen = ui_.askSaveFileName(proposed);
    if (!chosen.has_value()) {
        return;  // cancelled: nothing changes
    }
    // A failed save is said so, never passed over as a success, with what became of the file.
    // A plan too large for Open to take back is not written at all.
    if (const std::optional<FileAccess::WriteFailure> failure =
            files_.writeAtomically(*chosen, encodeMagFile(mag_), kMaxMagFileBytes)) {
        ui_.showMessage(
            failureMessage(texts().saveFailed, failure->reason, fileLeftText(failure->file)),
            std::string());
        return;
    }
    ui_.fileUsed(*chosen);
}

void Planner::onOpenMenu() {
    const std::string path = ui_.askOpenFileName().value_or(std::string());
    // A cancel, and a file that is refused, leave everything as it was: the record, its choices
    // and the undo history with its count. Emptying the history here would lose the steps the
    // user could still undo, for a plan that did not change.
    if (path.empty()) {
        return;
    }
    FileAccess::ReadResult read = files_.readWhole(path, kMaxMagFileBytes);
    if (!read.bytes.has_value()) {
        ui_.showMessage(failureMessage(texts().openFailed, read.reason, texts().planUnchanged),
                        std::string());
        return;
    }
    // Only a file that passes every check replaces the record.
    DecodedMagFile decoded = decodeMagFile(*read.bytes);
    if (!decoded.record.has_value()) {
        ui_.showMessage(failureMessage(texts().openFailed, decoded.reason, texts().planUnchanged),
                        std::string());
        return;
    }
    // A plan read: its choices shown and a new history begun.
    mag_ = std::move(*decoded.record);
    ++logEpoch_;
    ui_.showChoices(mag_.classIndex, mag_.idIndex, mag_.storeEveryTime);
    editedSinceLoad_ = 0;
    undoHistory_.clear();
    refreshDisplay();
    ui_.fileUsed(path);
}

void Planner::onAboutMenu() {
    ui_.showMessage(aboutText(), texts().aboutTitle);
}

std::string Planner::aboutText() const {
    // The first line is the window's title.
    return windowTitle() + "    \r\n\r\n" + creditLine();
}

void Planner::refreshDisplay() {
    DisplayModel model = displayModel();
    ui_.applyDisplay(model);
    // The page is kept for the next rebuild, which may leave it as it is.
    rulesPage_ = std::move(model.rulesPage);
}

DisplayModel Planner::displayModel() const {
    return computeDisplayModel(mag_, editedSinceLoad_, undoHistory_.count(), logEpoch_, rulesPage_);
}

}  // namespace kelvane

#include "files/disk_file_access.h"

#include <dirent.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "files/atomic_save.h"
#include "files/bounded_read.h"
#include "files/file_causes.h"
#include "files/file_dialog_name.h"

namespace kelvane {
namespace {

// U+FFFD REPLACEMENT CHARACTER in UTF-8: what the toolkit shows for bytes it cannot decode.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// An open folder listing, closed on every way out.
class FolderListing {
  public:
    explicit FolderListing(const std::string& folder) : dir_(::opendir(folder.c_str())) {}
    ~FolderListing() {
        if (dir_ != nullptr) {
            ::closedir(dir_);
        }
    }
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    DIR* get() const { return dir_; }

  private:
    DIR* dir_;
};

// The entry of folder that the dialog shows as name. Where none does, the name is meant as it is
// (a new file, or typed into the dialog); where the folder cannot be listed the dialog could not
// have shown its entries either, so the name was typed and is meant as it is too.
std::variant<std::string, FileCause> entryShownAs(const std::string& folder,
                                                  std::string_view name) {
    const FolderListing listing(folder);
    if (listing.get() == nullptr) {
        return std::string(name);
    }
    std::optional<std::string> found;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing.get());
        if (entry == nullptr) {
            break;
        }
        const std::string_view entryName = entry->d_name;
        if (entryName == "." || entryName == ".." || fileDialogName(entryName) != name) {
            continue;
        }
        if (found.has_value()) {
            return FileCause::kNameNotDistinct;  // never a guess between the two
        }
        found = std::string(entryName);
    }
    if (errno != 0) {
        // Cut short: an entry that looks the same may be among those not seen.
        return causeOfError(errno, FileCause::kCannotRead);
    }
    return found.value_or(std::string(name));
}

// The system's bytes for a path from the file dialog, part by part.
std::variant<std::string, FileCause> systemPath(const std::string& path) {
    // Bytes that the dialog would not give back as they are did not come from it: the system's own.
    if (path.find(kReplacement) == std::string::npos || fileDialogName(path) != path) {
        return path;
    }
    std::string resolved;  // up to and including the last slash done
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = std::string_view(path).substr(
            start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.find(kReplacement) == std::string_view::npos) {
            resolved += part;
        } else {
            std::variant<std::string, FileCause> entry =
                entryShownAs(resolved.empty() ? std::string(".") : resolved, part);
            if (const FileCause* refusal = std::get_if<FileCause>(&entry)) {
                return *refusal;
            }
            resolved += std::get<std::string>(entry);
        }
        if (slash == std::string::npos) {
            return resolved;
        }
        resolved += '/';
        start = slash + 1;
    }
}

}  // namespace

std::optional<FileAccess::WriteFailure> DiskFileAccess::writeAtomically(const std::string& path,
                                                                        std::string_view bytes,
                                                                        std::size_t maxBytes) {
    const std::variant<std::string, FileCause> target = systemPath(path);
    if (const FileCause* refusal = std::get_if<FileCause>(&target)) {
        return WriteFailure{causeText(*refusal), FileLeft::kNothingMade};
    }
    if (const std::optional<SaveFailure> failure =
            saveAtomically(std::get<std::string>(target), bytes, maxBytes)) {
        return WriteFailure{failure->cause == FileCause::kTooLarge
                                ? overLimitText(OverLimit::kPlan, maxBytes)
                                : causeText(failure->cause),
                            failure->file};
    }
    return std::nullopt;
}

FileAccess::ReadResult DiskFileAccess::readWhole(const std::string& path, std::size_t maxBytes) {
    const std::variant<std::string, FileCause> source = systemPath(path);
    if (const FileCause* refusal = std::get_if<FileCause>(&source)) {
        return {std::nullopt, causeText(*refusal)};
    }
    std::variant<std::string, FileCause> read =
        readBounded(std::get<std::string>(source), maxBytes);
    if (const FileCause* refusal = std::get_if<FileCause>(&read)) {
        return {std::nullopt, *refusal == FileCause::kTooLarge
                                  ? overLimitText(OverLimit::kFile, maxBytes)
                                  : causeText(*refusal)};
    }
    return {std::move(std::get<std::string>(read)), std::string()};
}

}  // namespace kelvane

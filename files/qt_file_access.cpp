/*
 * Fits the file access interface onto the atomic save and the bounded read, turning each FileCause
 * they refuse with into GBK words through causeText.
 */
#include "files/qt_file_access.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "files/atomic_save.h"
#include "files/bounded_read.h"
#include "files/file_causes.h"

namespace kelvane {

std::optional<std::string> QtFileAccess::writeAtomically(const std::string& path,
                                                         std::string_view bytes,
                                                         std::size_t maxBytes) {
    // A plan over the limit is refused before any call reaches the disk.
    if (bytes.size() > maxBytes) {
        return causeText(FileCause::kTooLarge);
    }
    // An empty cause from saveAtomically counts as success, so nullopt is returned.
    if (const std::optional<FileCause> failure = saveAtomically(path, bytes)) {
        return causeText(*failure);
    }
    return std::nullopt;
}

FileAccess::ReadResult QtFileAccess::readWhole(const std::string& path, std::size_t maxBytes) {
    std::variant<std::string, FileCause> read = readBounded(path, maxBytes);
    // A refusal gives no bytes and its words; bytes that were read come with an empty reason.
    if (const FileCause* refusal = std::get_if<FileCause>(&read)) {
        return {std::nullopt, causeText(*refusal)};
    }
    return {std::move(std::get<std::string>(read)), std::string()};
}

}  // namespace kelvane

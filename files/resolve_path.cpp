#include "files/resolve_path.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelvane {
namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

// A part of the path still to walk. A part from a link's text names what the link's owner chose,
// not what the user chose.
struct Part {
    std::string name;
    bool fromLink = false;
};

// Puts the parts of text in front of those still to walk (kept last-first, so the next is at the
// back).
void pushParts(std::vector<Part>& toWalk, const std::string& text, bool fromLink) {
    std::vector<Part> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t slash = text.find('/', start);
        if (slash == std::string::npos) {
            slash = text.size();
        }
        if (slash > start) {
            parts.push_back({text.substr(start, slash - start), fromLink});
        }
        start = slash + 1;
    }
    toWalk.insert(toWalk.end(), parts.rbegin(), parts.rend());
}

std::optional<std::string> linkText(const std::string& linkPath) {
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(linkPath.c_str(), text.data(), text.size());
        if (length < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);  // it may have been cut short
    }
}

std::optional<std::string> workingFolder() {
    std::string folder(4096, '\0');
    for (;;) {
        if (::getcwd(folder.data(), folder.size()) != nullptr) {
            folder.resize(folder.find('\0'));
            return folder;
        }
        if (errno != ERANGE) {
            return std::nullopt;
        }
        folder.resize(folder.size() * 2);
    }
}

// Whether the rule for shared folders lets this user follow the link in folder. A folder that
// anyone may write to but only owners delete from holds links of many users; one that belongs to
// neither this user nor the folder's owner may have been put there to send a save elsewhere.
std::optional<FileCause> refusalToFollow(const std::string& folder, const struct stat& link,
                                         FileCause otherwise) {
    if (link.st_uid == ::geteuid()) {
        return std::nullopt;
    }
    struct stat info {};
    if (::stat(folder.empty() ? "/" : folder.c_str(), &info) != 0) {
        return causeOfError(errno, otherwise);
    }
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    if ((info.st_mode & kShared) != kShared || link.st_uid == info.st_uid) {
        return std::nullopt;
    }
    return FileCause::kLinkInSharedFolder;
}

}  // namespace

std::variant<ResolvedPath, FileCause> resolvePath(const std::string& path, FileCause otherwise) {
    if (path.empty()) {
        return FileCause::kFileMissing;
    }
    // Walked so far: absolute, without a link, "" for the root.
    std::string walked;
    if (path.front() != '/') {
        const std::optional<std::string> folder = workingFolder();
        if (!folder.has_value()) {
            return causeOfError(errno, otherwise);
        }
        walked = *folder == "/" ? std::string() : *folder;
    }
    std::vector<Part> toWalk;
    pushParts(toWalk, path, false);
    int links = 0;
    ResolvedPath resolved;
    while (!toWalk.empty()) {
        const Part part = std::move(toWalk.back());
        toWalk.pop_back();
        if (part.name == ".") {
            continue;
        }
        if (part.name == "..") {
            const std::size_t slash = walked.rfind('/');
            walked.resize(slash == std::string::npos ? 0 : slash);
            continue;
        }
        const std::string next = walked + "/" + part.name;
        struct stat info {};
        if (::lstat(next.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                return causeOfError(errno, otherwise);
            }
            if (toWalk.empty()) {
                resolved.path = next;  // a new file, or what a dangling link names
                return resolved;
            }
            return part.fromLink ? FileCause::kLinkTargetFolderMissing : FileCause::kFolderMissing;
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > kMaxLinks) {
                return FileCause::kLinkLoop;
            }
            if (const std::optional<FileCause> refusal = refusalToFollow(walked, info, otherwise)) {
                return *refusal;
            }
            const std::optional<std::string> text = linkText(next);
            if (!text.has_value()) {
                return causeOfError(errno, otherwise);
            }
            if (text->empty()) {
                return FileCause::kFileMissing;  // the system finds nothing at an empty link
            }
            if (text->front() == '/') {
                walked.clear();
            }
            pushParts(toWalk, *text, true);
            continue;
        }
        walked = next;
        if (!toWalk.empty() && !S_ISDIR(info.st_mode)) {
            return FileCause::kPathPartNotAFolder;
        }
        if (toWalk.empty()) {
            resolved.path = walked;
            resolved.exists = true;
            resolved.info = info;
            return resolved;
        }
    }
    // Ended on a folder: the root, or "." or ".." last.
    resolved.path = walked.empty() ? std::string("/") : walked;
    if (::lstat(resolved.path.c_str(), &resolved.info) != 0) {
        return causeOfError(errno, otherwise);
    }
    resolved.exists = true;
    return resolved;
}

}  // namespace kelvane

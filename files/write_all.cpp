#include "files/write_all.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kelvane {
namespace {

// The largest piece handed to one write; the system writes less than asked for above ~2 GiB.
constexpr std::size_t kWriteChunkBytes = std::size_t{1} << 30;

}  // namespace

int writeFromStart(int fd, std::string_view bytes, std::size_t& written) {
    written = 0;
    while (written < bytes.size()) {
        const std::size_t wanted = std::min(kWriteChunkBytes, bytes.size() - written);
        const ssize_t chunk =
            ::pwrite(fd, bytes.data() + written, wanted, static_cast<off_t>(written));
        if (chunk < 0 && errno == EINTR) {
            continue;
        }
        if (chunk <= 0) {
            return chunk < 0 ? errno : EIO;
        }
        written += static_cast<std::size_t>(chunk);
    }
    return 0;
}

}  // namespace kelvane

#pragma once

#include <sys/resource.h>

#include <csignal>

namespace kelvane::test {

// Runs work while this process may make no file larger than bytes (a limit that binds the
// superuser too), so that a write past it stops half-way, and gives back what work gave. The
// signal the limit sends is ignored meanwhile: the write fails with EFBIG instead.
template <typename Work>
auto underFileSizeLimit(rlim_t bytes, Work work) {
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto result = work();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    return result;
}

}  // namespace kelvane::test

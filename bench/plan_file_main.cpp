// kelvane-plan-file LINES PATH: writes the ".mag" file of a plan whose feeding log holds LINES
// lines (bench/plans.h), as the planner's Save would.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <system_error>

#include "bench/plans.h"
#include "files/disk_file_access.h"
#include "files/mag_file.h"

int main(int argc, char** argv) {
    int lines = 0;
    // When argc is not 3, an empty text is parsed instead, so from_chars fails and the usage check
    // catches it without reading argv[1].
    const char* const text = argc == 3 ? argv[1] : "";
    const char* const end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, lines);
    // The whole argument must be a count of at least 1: "12x" stops before the end and "0" is
    // below 1, so both exit with code 2.
    if (argc != 3 || error != std::errc() || stop != end || lines < 1) {
        std::fprintf(stderr, "usage: kelvane-plan-file LINES PATH\n");
        return 2;
    }
    // planRecord throws logic_error when LINES is fewer than its opening feedings write; such
    // errors exit with code 1.
    try {
        kelvane::DiskFileAccess files;
        const auto failure = files.writeAtomically(
            argv[2], kelvane::encodeMagFile(kelvane::bench::planRecord(lines)),
            kelvane::kMaxMagFileBytes);
        if (failure.has_value()) {
            std::fprintf(stderr, "kelvane-plan-file: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvane-plan-file: %s\n", error.what());
        return 1;
    }
    return 0;
}

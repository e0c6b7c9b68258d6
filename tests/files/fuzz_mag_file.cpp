// libFuzzer entry for the ".mag" reader. Besides crashes and sanitizer reports it stops on a file
// that is accepted but not valid, or that would not be written back byte for byte.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/mag_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kelvane::DecodedMagFile decoded = kelvane::decodeMagFile(bytes);
    if (decoded.record) {
        if (!decoded.reason.empty() || kelvane::checkMagRecord(*decoded.record) ||
            kelvane::encodeMagFile(*decoded.record) != bytes) {
            __builtin_trap();
        }
    } else if (decoded.reason.empty()) {
        __builtin_trap();
    }
    return 0;
}

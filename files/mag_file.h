#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rules/mag_record.h"

namespace kelvane {

// A ".mag" file: the 27 values of a MagRecord in record order, no header. Integers and booleans
// are 4 bytes little-endian; a text is its GBK bytes followed by one zero byte.
inline constexpr std::size_t kMaxMagFileBytes = 64u * 1024u * 1024u;

std::string encodeMagFile(const MagRecord& mag);

struct DecodedMagFile {
    std::optional<MagRecord> record;  // a record that passed every check
    std::string reason;               // GBK, a few words on why the file was refused
};

// Reads a whole file and checks every field against its range; rejects, never repairs. A refusal
// names a field, in words with its value and range, only when the file has exactly the layout of
// a plan; a file that ends early or goes on past the last value is cut short, a plan with extra
// bytes after it, damaged or not a plan at all.
DecodedMagFile decodeMagFile(std::string_view bytes);

// Why a record is not one the planner could have made (GBK, in the words of a refused file), or
// nothing when every field is in its range and the tied values agree.
std::optional<std::string> checkMagRecord(const MagRecord& mag);

}  // namespace kelvane

#pragma once

#include <string>
#include <string_view>

namespace kelvane {

// The name that the toolkit's file dialog shows for a name on the disk, in UTF-8: the disk's bytes
// decoded as the toolkit decodes every file name, with U+FFFD in place of bytes that are not valid
// UTF-8. The one toolkit call of the file code, kept here so that the rest of it stays
// toolkit-free.
std::string fileDialogName(std::string_view diskName);

}  // namespace kelvane

#include "rules/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace kelvane {
namespace {

// One conversion descriptor per direction, opened on first use. iconv keeps shift state in the
// descriptor, so each thread gets its own and every conversion starts from the initial state.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " +
                                     to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of input. An invalid or cut-short sequence calls onBadByte, which either
    // throws or appends a replacement; the byte is then skipped.
    template <typename OnBadByte>
    std::string convert(std::string_view input, OnBadByte onBadByte) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(input.size() * 2 + 8);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[256];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (rc != static_cast<std::size_t>(-1)) {
                continue;
            }
            if (errno == E2BIG) {
                continue;
            }
            // EILSEQ or EINVAL: the byte at `in` starts no valid sequence.
            onBadByte(out);
            ++in;
            --inLeft;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

  private:
    iconv_t cd_;
};

}  // namespace

std::string utf8ToGbk(std::string_view utf8) {
    thread_local Converter converter("GBK", "UTF-8");
    return converter.convert(
        utf8, [](std::string&) { throw std::runtime_error("text cannot be written in GBK"); });
}

std::string gbkToUtf8(std::string_view gbk) {
    thread_local Converter converter("UTF-8", "GBK");
    return converter.convert(gbk, [](std::string& out) { out += "\xEF\xBF\xBD"; });
}

}  // namespace kelvane

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "files/little_endian.h"
#include "files/mag_file.h"
#include "tests/support/mag_fixtures.h"

namespace kelvane {
namespace {

// Damages valid files at random, the way a disk, a download or a hand edit might: bit flips,
// inserted and deleted bytes, values overwritten, and the front of one file joined to the back of
// another. The seed is fixed, so a failure repeats.
class Mutator {
  public:
    explicit Mutator(std::vector<std::string> seeds) : seeds_(std::move(seeds)) {}

    std::string next() {
        std::string bytes = seeds_[pick(seeds_.size())];
        const std::size_t steps = 1 + pick(3);
        for (std::size_t step = 0; step < steps; ++step) {
            mutate(bytes);
        }
        return bytes;
    }

  private:
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

    char interestingByte() {
        // Zero ends a text, A3 AD is the empty PB slot, CR LF the log's line break.
        static constexpr std::array<char, 8> kBytes{'\0',   '\x01', '\x02', '\xA3',
                                                    '\xAD', '\r',   '\n',   '\xFF'};
        return pick(2) == 0 ? kBytes[pick(kBytes.size())] : static_cast<char>(pick(256));
    }

    void mutate(std::string& bytes) {
        const std::size_t at = pick(bytes.size() + 1);
        switch (pick(6)) {
            case 0:  // flip one bit
                if (!bytes.empty()) {
                    bytes[at % bytes.size()] ^= static_cast<char>(1u << pick(8));
                }
                break;
            case 1:  // insert a few bytes
                for (std::size_t n = 1 + pick(4); n > 0; --n) {
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 interestingByte());
                }
                break;
            case 2:  // delete a few bytes
                bytes.erase(at, 1 + pick(8));
                break;
            case 3: {  // overwrite four bytes with a value near a range end
                static constexpr std::array<std::int32_t, 12> kValues{
                    0, 1, 2, 3, 5, 11, 99, 100, 120, 200, -1, INT32_MIN};
                std::string value;
                appendInt32Le(value, kValues[pick(kValues.size())]);
                bytes.replace(at, 4, value);
                break;
            }
            case 4: {  // the front of this file, the back of another
                const std::string& other = seeds_[pick(seeds_.size())];
                bytes = bytes.substr(0, at) + other.substr(pick(other.size() + 1));
                break;
            }
            default: {  // repeat a stretch of the file
                const std::string stretch = bytes.substr(at, 1 + pick(16));
                bytes.insert(at, stretch);
                break;
            }
        }
    }

    std::vector<std::string> seeds_;
    std::mt19937_64 random_{20240611};
};

TEST(MagFileMutation, DamagedFilesNeverCrashAndEveryAcceptedFileIsValid) {
    std::vector<std::string> seeds;
    for (const auto& sample : test::sampleRecords(30)) {
        seeds.push_back(encodeMagFile(sample.record));
    }
    Mutator mutator(seeds);
    constexpr int kCases = 120000;
    int accepted = 0;
    for (int n = 0; n < kCases; ++n) {
        const std::string bytes = mutator.next();
        const DecodedMagFile decoded = decodeMagFile(bytes);
        if (!decoded.record) {
            ASSERT_FALSE(decoded.reason.empty()) << "case " << n;
            continue;
        }
        ++accepted;
        ASSERT_TRUE(decoded.reason.empty()) << "case " << n;
        ASSERT_EQ(checkMagRecord(*decoded.record), std::nullopt) << "case " << n;
        ASSERT_EQ(encodeMagFile(*decoded.record), bytes) << "case " << n;
    }
    // Both roads must have been taken many times for the run to mean anything.
    EXPECT_GT(accepted, kCases / 100);
    EXPECT_LT(accepted, kCases / 2);
    RecordProperty("accepted", accepted);
}

}  // namespace
}  // namespace kelvane

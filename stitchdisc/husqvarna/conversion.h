#pragma once

#include <cstdint>
#include <memory>

#include "platform/files.h"
#include "stitchdisc/husqvarna/design.h"
#include "stitchdisc/husqvarna/threads.h"

// Husqvarna Viking HUS and SHV files, to and from DST and each other. A file's format follows from
// the last three characters of its name, in any letter case.
namespace zandor::stitchdisc::husqvarna {

struct Format;

/// One conversion. No member throws: the first failure is kept as the error code, a Result.
class Conversion {
public:
    void InitMemory();
    void VBReadFile(const Path& source);
    /// An older file is replaced only by a whole new one.
    void VBWriteFile(const Path& destination);
    void CleanMemory();

    std::int32_t VBGetErrorCode() const { return static_cast<std::int32_t>(result_); }
    void VBResetErrorCode() { result_ = Result::Done; }

    /// Those that the file last read names for its blocks; none for a format without colours.
    Threads threads() const;
    /// The blocks of the designs written from now on take these in place of the source's own.
    void useThreads(Threads threads) { wanted_ = std::move(threads); }

private:
    template <typename Work>
    void attempt(Result onFileError, Work work);

    std::vector<std::uint8_t> coloursFor(const Format& destination) const;

    std::unique_ptr<Design> design_;
    const Format* sourceFormat_ = nullptr;
    std::vector<std::uint8_t> sourceColours_;
    Threads wanted_;
    Result result_ = Result::Done;
};

/// Runs a whole conversion and answers its error code, 0 when done. Both may be one file. The machine
/// shows an SHV design under the name that `destination` has, so a draft should bear the final name.
///
/// Every colour change is kept, so a HUS file gets one colour entry more than the source has changes:
/// their number is the u32 at offset 8, and they are u16 from offset 42 on, with the stitches straight
/// after them. The blocks of a DST source take the machine's colours in turn.
std::int16_t convertFile(const Path& source, const Path& destination);

/// The same, for blocks that are to take the threads `wanted` in place of the source's own. `found`, if
/// given, receives those that the source names.
std::int16_t convertFile(const Path& source, const Path& destination, const Threads& wanted,
                         Threads* found = nullptr);

}  // namespace zandor::stitchdisc::husqvarna

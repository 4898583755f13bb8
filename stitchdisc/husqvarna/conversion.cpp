#include "stitchdisc/husqvarna/conversion.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "platform/text.h"
#include "stitchdisc/husqvarna/formats.h"

namespace zandor::stitchdisc::husqvarna {

const Format& formatOf(std::string_view fileName) {
    const std::string name = platform::upperCase(fileName);
    for (const Format& format : kFormats) {
        if (name.ends_with(format.extension))
            return format;
    }
    throw Failure(Result::UnknownFormat, "the name is not that of a DST, HUS or SHV file");
}

template <typename Work>
void Conversion::attempt(Result onFileError, Work work) {
    Result result = Result::Done;
    try {
        work();
    } catch (const Failure& failure) {
        result = failure.result();
    } catch (const FileError&) {
        result = onFileError;
    } catch (const std::bad_alloc&) {
        result = Result::OutOfMemory;
    }
    if (result_ == Result::Done)
        result_ = result;
}

void Conversion::InitMemory() {
    design_.reset();
}

void Conversion::VBReadFile(const Path& source) {
    // After a failed read, a write must not save the design that was loaded before it.
    design_.reset();
    attempt(Result::CannotRead, [&] {
        const Format& format = formatOf(source.native());
        design_ = std::make_unique<Design>(format.decode(platform::readFile(source)));
        sourceFormat_ = &format;
        sourceColours_ = design_->colours;
    });
}

void Conversion::VBWriteFile(const Path& destination) {
    attempt(Result::CannotWrite, [&] {
        if (!design_)
            throw Failure(Result::NoDesign, "no design is loaded");
        const Format& format = formatOf(destination.native());
        design_->colours = coloursFor(format);
        platform::replaceFile(destination, format.encode(*design_, destination.stem().native()));
    });
}

Threads Conversion::threads() const {
    if (!design_ || sourceFormat_->threadOf == nullptr)
        return {};
    Threads threads{.indexes = sourceColours_, .colours = {}};
    std::ranges::transform(sourceColours_, std::back_inserter(threads.colours), sourceFormat_->threadOf);
    return threads;
}

std::vector<std::uint8_t> Conversion::coloursFor(const Format& destination) const {
    if (!wanted_.indexes.empty())
        return wanted_.indexes;
    if (wanted_.colours.empty() || destination.nearestThread == nullptr)
        return sourceColours_;
    std::vector<std::uint8_t> colours;
    std::ranges::transform(wanted_.colours, std::back_inserter(colours), destination.nearestThread);
    return colours;
}

void Conversion::CleanMemory() {
    design_.reset();
}

std::int16_t convertFile(const Path& source, const Path& destination) {
    return convertFile(source, destination, {});
}

std::int16_t convertFile(const Path& source, const Path& destination, const Threads& wanted, Threads* found) {
    Conversion conversion;
    conversion.InitMemory();
    conversion.useThreads(wanted);
    conversion.VBReadFile(source);
    if (found != nullptr)
        *found = conversion.threads();
    conversion.VBWriteFile(destination);
    conversion.CleanMemory();
    const std::int32_t code = conversion.VBGetErrorCode();
    conversion.VBResetErrorCode();
    return static_cast<std::int16_t>(code);
}

}  // namespace zandor::stitchdisc::husqvarna

#include "stitchdisc/husqvarna/conversion.h"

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
    });
}

void Conversion::VBWriteFile(const Path& destination) {
    attempt(Result::CannotWrite, [&] {
        if (!design_)
            throw Failure(Result::NoDesign, "no design is loaded");
        const Format& format = formatOf(destination.native());
        platform::replaceFile(destination, format.encode(*design_, destination.stem().native()));
    });
}

void Conversion::CleanMemory() {
    design_.reset();
}

std::int16_t convertFile(const Path& source, const Path& destination) {
    Conversion conversion;
    conversion.InitMemory();
    conversion.VBReadFile(source);
    conversion.VBWriteFile(destination);
    conversion.CleanMemory();
    const std::int32_t code = conversion.VBGetErrorCode();
    conversion.VBResetErrorCode();
    return static_cast<std::int16_t>(code);
}

}  // namespace zandor::stitchdisc::husqvarna

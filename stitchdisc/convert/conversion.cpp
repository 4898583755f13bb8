#include "stitchdisc/convert/conversion.h"

#include "platform/text.h"
#include "stitchdisc/convert/file_conversion.h"

namespace zandor::stitchdisc {
namespace {

using Code = ConversionResult::Code;

/// The name that the headers give for the front ends' working file.
constexpr std::string_view kWorkingName = "$TEMP.TMP";

Code codeOf(ConversionError::Reason reason) {
    if (reason == ConversionError::Reason::NotADesign)
        return Code::NotADesign;
    return reason == ConversionError::Reason::OutsideField ? Code::OutsideField : Code::DoesNotFit;
}

Code codeOf(std::errc reason, const Path& source) {
    switch (reason) {
        case std::errc::no_such_file_or_directory:
        case std::errc::not_a_directory:
            return platform::fileExists(source) ? Code::PathNotFound : Code::FileNotFound;
        case std::errc::no_space_on_device:
        case std::errc::file_too_large:
            return Code::DiskFull;
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
        case std::errc::read_only_file_system:
        case std::errc::is_a_directory:
            return Code::AccessDenied;
        default:
            return Code::IoError;
    }
}

/// Runs work that answers the hoop's size, and turns its failure into a result code.
template <typename Work>
ConversionResult resultOf(const Path& source, Work work) {
    try {
        return {Code::Done, work()};
    } catch (const ConversionError& error) {
        return {codeOf(error.reason())};
    } catch (const HusqvarnaError& error) {
        return {error.code()};
    } catch (const FileError& error) {
        return {codeOf(error.reason(), source)};
    }
}

std::string FileNameOnly(const Path& path) {
    return path.filename();
}

Path withExtension(const Path& path, const Format& format) {
    const std::string& text = path.native();
    if (path.is_absolute() || text.ends_with(".TMP") || platform::upperCase(text).ends_with(format.extension))
        return path;
    return text + std::string(format.extension);
}

const Format* formatOf(const Path& path) {
    return findFormat(DesignFormatCode(path.native()));
}

/// A front end's conversion, with side files at both ends and the formats that the names tell.
FileConversion frontEndJob(const Path& source, const Path& destination) {
    return {.source = {source, formatOf(source), source},
            .destination = {destination, formatOf(destination), destination},
            .names = {FileNameOnly(source), destination, FileNameOnly(destination)}};
}

FileConversion importJob(const Path& source, const Path& destination) {
    FileConversion job = frontEndJob(source, destination);
    job.names.source = kWorkingName;
    return job;
}

FileConversion exportJob(const Path& source, const Path& destination) {
    FileConversion job = frontEndJob(source, destination);
    job.names.destination = kWorkingName;
    return job;
}

Code check(const FileConversion& job) {
    if (job.source.path.empty() || job.destination.path.empty())
        return Code::EmptyPath;
    return job.source.format != nullptr && job.destination.format != nullptr ? Code::Done
                                                                             : Code::UnknownFormat;
}

ConversionResult run(const FileConversion& job, const ConversionOptions& options) {
    if (const Code code = check(job); code != Code::Done)
        return {code};
    return resultOf(job.source.path, [&] { return convertFile(job, options); });
}

bool haveSameEnding(const Path& source, const Path& destination) {
    return !source.empty() && nameEnding(source.native()) == nameEnding(destination.native());
}

}  // namespace

std::int16_t resultCodeOf(const FileError& error) {
    return codeOf(error.reason(), {});
}

ConversionResult ConvertStitchFile(FormatCode sourceCode, FormatCode destCode, const Path& sourcePath,
                                   const Path& destPath, const ConversionOptions& options) {
    FileConversion job = {.source = {sourcePath, findFormat(sourceCode)},
                          .destination = {destPath, findFormat(destCode)}};
    if (const Code code = check(job); code != Code::Done)
        return {code};
    job.source.path = withExtension(sourcePath, *job.source.format);
    job.destination.path = withExtension(destPath, *job.destination.format);
    job.names = {
        FileNameOnly(job.source.path), destPath,
        FileNameOnly(options.LastDestination.empty() ? job.destination.path : Path(options.LastDestination))};
    return run(job, options);
}

ConversionResult ImportDesign(const Path& source, const Path& destination, const ConversionOptions& options) {
    if (!haveSameEnding(source, destination))
        return run(importJob(source, destination), options);
    return resultOf(source, [&] {
        platform::copyFile(source, destination);
        return std::string();
    });
}

ConversionResult ExportDesign(const Path& source, const Path& destination, const ConversionOptions& options) {
    if (source.empty())
        return {Code::UnknownFormat};
    return run(exportJob(source, destination), options);
}

ConversionResult ConvertDesign(const Path& source, const Path& destination,
                               const ConversionOptions& options) {
    ConversionOptions silent = options;
    silent.setProgressMax = nullptr;
    silent.setProgressValue = nullptr;

    FileConversion job = exportJob(source, destination);
    job.alwaysThroughInterchange = true;
    return run(job, silent);
}

}  // namespace zandor::stitchdisc

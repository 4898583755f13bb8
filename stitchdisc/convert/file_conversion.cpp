#include "stitchdisc/convert/file_conversion.h"

#include "platform/folders.h"
#include "platform/side_files.h"
#include "stitchdisc/convert/transcode.h"
#include "stitchdisc/husqvarna/conversion.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kLargestSideFile = 64 * 1024;

/// A name whose side files have their extension in place of its last three characters, whatever those are.
Path dotted(const Path& design) {
    const std::string name = design.filename();
    if (design.extension().native().size() == 4)
        return design;
    return design.parent_path() /
           (name.substr(0, name.size() - std::min<std::size_t>(name.size(), 3)) + ".   ");
}

std::optional<Bytes> readSideFile(const Path& design, std::string_view extension) {
    const auto path = design.empty() ? std::nullopt : platform::findSideFile(dotted(design), extension);
    if (!path)
        return std::nullopt;
    Bytes content(kLargestSideFile);
    content.resize(platform::InputFile(*path).readAt(0, content));
    return content;
}

/// Saves the design and its side file. Neither is replaced until both are safe on the medium.
void commitTogether(platform::AtomicFile& file, const Path& design, const std::optional<SideFile>& sideFile) {
    if (design.empty() || !sideFile) {
        file.commit();
        return;
    }
    platform::AtomicFile side(platform::sideFilePath(dotted(design), sideFile->extension));
    side.write(sideFile->content);
    side.flush();
    file.commit();
    side.commit();
}

void convertHusqvarna(const Path& source, const Path& destination, const husqvarna::Threads& wanted,
                      husqvarna::Threads* found = nullptr) {
    if (const std::int16_t code = husqvarna::convertFile(source, destination, wanted, found); code != 0)
        throw HusqvarnaError(code);
}

/// Carries a design from file to file, until it is in the destination's format.
class Road {
public:
    Road(const FileConversion& job, const ConversionOptions& options)
        : job_(job), options_(options), current_(job.source), names_(job.names) {}

    std::string travel() {
        if (current_.format->codec == nullptr)
            unpackHusqvarna();
        const Format& goal = *job_.destination.format;
        const Format& last = goal.codec != nullptr ? goal : *findFormat(FormatCode::Dst);
        if (job_.alwaysThroughInterchange || !convertsDirectly(*current_.format, last))
            enterInterchange();
        if (goal.codec == nullptr) {
            packHusqvarna();
            return {};
        }
        platform::AtomicFile file(job_.destination.path);
        const Transcoded done = transcodeTo(goal, [&file](std::uint64_t offset, ByteView bytes) {
            file.writeAt(offset, bytes);
            file.flushAhead();
        });
        commitTogether(file, job_.destination.sideFilesBeside, done.sideFile);
        return done.hoopSize;
    }

private:
    Path temporary(const Path& name) {
        if (!folder_)
            folder_.emplace();
        return folder_->path() / name;
    }

    void goOnFrom(const Path& path, FormatCode code) {
        current_.path = path;
        current_.format = findFormat(code);
        names_.source = path.filename();
    }

    void unpackHusqvarna() {
        // Those routines go by a file's name, which need not tell its format here.
        const Path copy = temporary("$TEMP" + std::string(current_.format->extension));
        platform::copyFile(current_.path, copy);
        goOnFrom(temporary("$TEMP.DST"), FormatCode::Dst);
        husqvarna::Threads found;
        convertHusqvarna(copy, current_.path, {}, &found);
        colours_ = std::move(found.colours);
        husqvarnaIndexes_ = std::move(found.indexes);
    }

    void enterInterchange() {
        if (current_.format->code == FormatCode::Qep) {
            names_.source = kInterchangeName;
            return;
        }
        transcodeIntoTemporary(kInterchangeName, FormatCode::Qep);
        colours_.reset();
        // The host's progress bar has run its length.
        options_.setProgressMax = nullptr;
        options_.setProgressValue = nullptr;
    }

    void packHusqvarna() {
        // The design's threads go along on every road, whether or not it passes through the
        // interchange format.
        const Transcoded dst = transcodeIntoTemporary("$TEMP.DST", FormatCode::Dst, !colours_);
        const Format& goal = *job_.destination.format;
        const Path packed = temporary(Path(names_.design).stem().native() + std::string(goal.extension));
        convertHusqvarna(current_.path, packed,
                         {.indexes = husqvarnaIndexes_, .colours = colours_.value_or(dst.sourceThreads)});

        platform::AtomicFile file(job_.destination.path);
        file.write(platform::readFile(packed));
        commitTogether(file, job_.destination.sideFilesBeside, dst.sideFile);
    }

    Transcoded transcodeIntoTemporary(const Path& name, FormatCode code, bool wantsSourceThreads = false) {
        const Path path = temporary(name);
        platform::AtomicFile file(path);
        Transcoded done = transcodeTo(
            *findFormat(code), std::bind_front(&platform::AtomicFile::writeAt, &file), wantsSourceThreads);
        file.commitUnflushed();
        goOnFrom(path, code);
        return done;
    }

    Transcoded transcodeTo(const Format& format, ByteWriter::WriteAt writeAt,
                           bool wantsSourceThreads = false) const {
        const platform::InputFile source(current_.path);
        ByteReader in(source.size(), std::bind_front(&platform::InputFile::readAt, &source));
        ByteWriter out(std::move(writeAt));
        return transcode({.from = *current_.format,
                          .to = format,
                          .in = in,
                          .out = out,
                          .names = names_,
                          .readSideFile = std::bind_front(readSideFile, current_.sideFilesBeside),
                          .colours = colours_,
                          .wantsSourceThreads = wantsSourceThreads},
                         options_);
    }

    static constexpr std::string_view kInterchangeName = "~temp.qep";

    const FileConversion& job_;
    ConversionOptions options_;
    std::optional<platform::TemporaryFolder> folder_;

    DesignFile current_;
    DesignNames names_;
    std::optional<std::vector<Rgb>> colours_;  ///< of a HUS or SHV source, while a DST file stands in for it
    /// A HUS or SHV source's own names for its threads, which another such file takes as they are.
    std::vector<std::uint8_t> husqvarnaIndexes_;
};

}  // namespace

std::string convertFile(const FileConversion& job, const ConversionOptions& options) {
    return Road(job, options).travel();
}

}  // namespace zandor::stitchdisc

#include "stitchdisc/convert/transcode.h"

namespace zandor::stitchdisc {
namespace {

constexpr int kReportsBetweenYields = 16;

/// Tells the host how far the passes over the source have come.
class Progress {
public:
    Progress(const ConversionOptions& options, const ByteReader& source, int passCount)
        : options_(options), source_(source), total_(source.size() * passCount) {
        tell(options_.setProgressMax, total_);
    }

    void report(int pass) {
        tell(options_.setProgressValue, std::min(source_.size() * pass + source_.position(), total_));
        if (++reports_ % kReportsBetweenYields == 1 && options_.yield)
            options_.yield();
    }

private:
    static void tell(const std::function<void(std::int32_t)>& listener, std::uint64_t bytes) {
        if (listener)
            listener(static_cast<std::int32_t>(std::min<std::uint64_t>(bytes, INT32_MAX)));
    }

    const ConversionOptions& options_;
    const ByteReader& source_;
    std::uint64_t total_;
    int reports_ = 0;
};

int validStitchLength(int length) {
    return length >= 20 && length <= kLongestMove ? length : 40;
}

/// Tells whether a decoder looked for a side file and found none, while it was watching.
class SideFileWatch {
public:
    explicit SideFileWatch(const Transcoding& job) : job_(job) {}

    std::optional<Bytes> operator()(std::string_view extension) {
        std::optional<Bytes> file = job_.readSideFile(extension);
        missed_ = missed_ || (watching_ && !file);
        return file;
    }

    /// `colours` runs while watching.
    std::vector<Rgb> unlessMissed(const std::function<std::vector<Rgb>()>& colours) {
        watching_ = true;
        std::vector<Rgb> found = colours();
        watching_ = false;
        return missed_ ? std::vector<Rgb>() : found;
    }

private:
    const Transcoding& job_;
    bool watching_ = false;
    bool missed_ = false;
};

}  // namespace

Transcoded transcode(const Transcoding& job, const ConversionOptions& options) {
    SideFileWatch sideFiles(job);
    const Source source = {job.in, job.to.code, std::ref(sideFiles)};
    std::unique_ptr<Decoder> decoder = job.from.codec->makeDecoder(source);
    const Destination destination = {
        .out = job.out,
        .source = job.from.code,
        .header = decoder->header(),
        .names = job.names,
        .barudanStartColour = options.BarudanStartColour,
        .sourceColours = [&](int count) { return job.colours ? *job.colours : decoder->colours(count); }};
    const std::unique_ptr<Encoder> encoder = job.to.codec->makeEncoder(destination);

    Progress progress(options, job.in, encoder->passCount());
    ConversionState state;
    for (int pass = 0; pass < encoder->passCount(); ++pass) {
        if (pass > 0)
            decoder = job.from.codec->makeDecoder(source);
        state = job.to.codec->runPass(*encoder, {.decoder = *decoder,
                                                 .readAhead = job.from.codec->readAhead,
                                                 .maxStitchLen = validStitchLength(options.MaxStitchLen),
                                                 .report = [&progress, pass] { progress.report(pass); }});
    }
    job.out.flush();

    Transcoded done = {encoder->sideFile(state.colourNumber), encoder->hoopSize(),
                       destination.header.colours};
    // A format without colours of its own takes them from a side file, and makes up stand-ins when
    // there is none; those are no threads that the design names.
    if (job.wantsSourceThreads && done.sourceThreads.empty())
        done.sourceThreads =
            sideFiles.unlessMissed([&] { return destination.sourceColours(state.colourNumber); });
    return done;
}

}  // namespace zandor::stitchdisc

#include "stitchdisc/formats/format_table.h"

#include <algorithm>

#include "platform/text.h"

namespace zandor::stitchdisc {
namespace {

using enum FormatCode;

constexpr FormatCode kInterchange[] = {Qep, Qcd};
constexpr FormatCode kWithColoursAndSize[] = {Qep, Vst};
constexpr FormatCode kWithSize[] = {Qep, Vst, BarudanU};

// clang-format off
constexpr Format kFormats[] = {
    {Dst,      "DST", ".DST", &kDstCodec},
    {Tap,      "TAP", ".TAP", &kTapCodec},
    {T01,      "T01", ".T01", &kT01Codec},
    {Dsb,      "DSB", ".DSB", &kDsbCodec},
    {T03,      "T03", ".T03", &kT03Codec},
    {BarudanU, "U",   ".DSB", &kBarudanUCodec},
    {Dsz,      "DSZ", ".DSZ", &kDszCodec},
    {T04,      "T04", ".DSZ", &kT04Codec},
    {T05,      "T05", ".DSZ", &kT04Codec},
    {Ksm,      "KSM", ".KSM", &kKsmCodec},
    {Toyota,   "10O", ".10O", &kToyotaCodec},
    {Qep,      "QEP", ".QEP", &kQepCodec},
    {Qcd,      "QCD", ".QCD", &kQcdCodec},
    {Cnd,      "CND", ".CND", &kCndCodec, kInterchange, kInterchange},
    {Vst,      "VST", ".VST", &kVstCodec},
    {Exp,      "EXP", ".EXP", &kExpCodec},
    {Emd,      "EMD", ".EMD", &kEmdCodec},
    {Jef,      "JEF", ".JEF", &kJefCodec, kWithColoursAndSize},
    {Sew,      "SEW", ".SEW", &kSewCodec, kWithSize},
    {Xxx,      "XXX", ".XXX", &kXxxCodec},
    {Emnet,    "   ", ".",    &kEmnetCodec},
    {Pcs,      "PCS", ".PCS", &kPcsCodec},
    {Pcm,      "PCM", ".PCM", &kPcmCodec, kWithColoursAndSize},
    {Pes,      "PES", ".PES", &kPesCodec, kWithColoursAndSize},
    {Hus,      "HUS", ".HUS", nullptr},
    {Shv,      "SHV", ".SHV", nullptr},
};
// clang-format on

bool admits(std::span<const FormatCode> only, FormatCode code) {
    return only.empty() || std::ranges::find(only, code) != only.end();
}

}  // namespace

std::span<const Format> allFormats() {
    return kFormats;
}

const Format* findFormat(FormatCode code) {
    const Format* format = std::ranges::find(kFormats, code, &Format::code);
    return format == std::end(kFormats) ? nullptr : format;
}

bool convertsDirectly(const Format& source, const Format& destination) {
    return admits(source.onlyTo, destination.code) && admits(destination.onlyFrom, source.code);
}

std::string nameEnding(std::string_view name) {
    return platform::upperCase(name.substr(name.size() - std::min<std::size_t>(name.size(), 3)));
}

FormatCode DesignFormatCode(std::string_view name) {
    const std::string ending = nameEnding(name);
    for (const Format& format : kFormats) {
        if (ending.starts_with(format.ending))
            return format.code;
    }
    return Unknown;
}

}  // namespace zandor::stitchdisc

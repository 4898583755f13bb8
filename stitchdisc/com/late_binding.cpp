#include "stitchdisc/com/late_binding.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>

#include "platform/text.h"

namespace zandor::stitchdisc {
namespace {

using com::Access;
using com::Status;
using com::Variant;
using Arguments = std::span<const Variant>;

// Arguments take the type of their parameter, as script languages expect.

Status convert(const Variant& from, std::int32_t& to) {
    to = from.number;
    if (from.type != Variant::Type::Text)
        return from.type == Variant::Type::Object ? Status::TypeMismatch : Status::Ok;
    const std::string_view text = from.text.view();
    const auto [end, error] = std::from_chars(text.begin(), text.end(), to);
    if (error == std::errc::result_out_of_range)
        return Status::Overflow;
    return error == std::errc() && end == text.end() ? Status::Ok : Status::TypeMismatch;
}

Status convert(const Variant& from, std::int16_t& to) {
    std::int32_t number = 0;
    const Status status = convert(from, number);
    to = static_cast<std::int16_t>(number);
    return status == Status::Ok && to != number ? Status::Overflow : status;
}

Status convert(const Variant& from, com::Bool& to) {
    std::int32_t number = platform::equalIgnoringCase(from.text.view(), "True") ? 1 : 0;
    const bool isWord = number != 0 || platform::equalIgnoringCase(from.text.view(), "False");
    const Status status = isWord ? Status::Ok : convert(from, number);
    to = number != 0 ? com::Bool::True : com::Bool::False;
    return status;
}

Status convert(const Variant& from, com::Text& to) {
    if (from.type == Variant::Type::Object)
        return Status::TypeMismatch;
    const bool isNumber = from.type != Variant::Type::Text && from.type != Variant::Type::Empty;
    to = isNumber ? com::Text(std::to_string(from.number)) : from.text;
    return Status::Ok;
}

Status convert(const Variant& from, com::IDispatch*& to) {
    to = from.object;
    return from.type == Variant::Type::Object || from.type == Variant::Type::Empty ? Status::Ok
                                                                                   : Status::TypeMismatch;
}

/// Only an object may be left out.
template <typename Value>
Status takeArgument(Arguments arguments, std::size_t index, Value& value) {
    if (index < arguments.size())
        return convert(arguments[index], value);
    return std::is_pointer_v<Value> ? Status::Ok : Status::BadArgumentCount;
}

template <typename Parameter, typename Value>
Parameter passedAs(Value& value) {
    if constexpr (std::is_pointer_v<Parameter>)
        return &value;
    else
        return value;
}

/// With `kAnswers`, the last parameter receives the result.
template <bool kAnswers, typename... Parameters>
Status call(Status (_clsDiscIO::*member)(Parameters...), _clsDiscIO& object, Arguments arguments,
            Variant& result) {
    constexpr std::size_t kInputs = sizeof...(Parameters) - (kAnswers ? 1 : 0);
    std::tuple<std::remove_cvref_t<std::remove_pointer_t<Parameters>>...> values;

    Status status = arguments.size() > kInputs ? Status::BadArgumentCount : Status::Ok;
    [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        ((status = status == Status::Ok ? takeArgument(arguments, kIndex, std::get<kIndex>(values)) : status),
         ...);
    }(std::make_index_sequence<kInputs>());
    if (status != Status::Ok)
        return status;

    status =
        std::apply([&](auto&... value) { return (object.*member)(passedAs<Parameters>(value)...); }, values);
    if constexpr (kAnswers)
        result = std::get<kInputs>(values);
    return status;
}

struct Member {
    com::MemberInfo info;
    Status (*invoke)(_clsDiscIO&, Arguments, Variant&);
};

template <auto kMember, bool kAnswers = true>
constexpr Member member(const char* name, com::DispId id, Access access = Access::GetOrCall) {
    return {{name, id, access}, [](_clsDiscIO& object, Arguments arguments, Variant& result) {
                return call<kAnswers>(kMember, object, arguments, result);
            }};
}

template <auto kMember>
constexpr Member put(const char* name, com::DispId id) {
    return member<kMember, false>(name, id, Access::Put);
}

constexpr std::array kMembers = {
    member<&_clsDiscIO::FormatDisc>("FormatDisc", 0x60030026),
    member<&_clsDiscIO::get_Files>("Files", 0x68030025),
    member<&_clsDiscIO::get_Format>("Format", 0x68030024),
    member<&_clsDiscIO::get_FreeStitches>("FreeStitches", 0x68030023),
    member<&_clsDiscIO::get_SetDrive>("SetDrive", 0x68030022),
    put<&_clsDiscIO::put_SetDrive>("SetDrive", 0x68030022),
    member<&_clsDiscIO::SaveTheVector, false>("SaveTheVector", 0x6003002A),
    member<&_clsDiscIO::RestoreTheVector, false>("RestoreTheVector", 0x6003002B),
    member<&_clsDiscIO::get_DiscType>("DiscType", 0x68030021),
    member<&_clsDiscIO::ReadFromDisc>("ReadFromDisc", 0x6003002C),
    member<&_clsDiscIO::DeleteFromDisc>("DeleteFromDisc", 0x6003002D),
    member<&_clsDiscIO::DirectoryFDR>("DirectoryFDR", 0x6003002E),
    member<&_clsDiscIO::DirectoryZSK>("DirectoryZSK", 0x6003002F),
    member<&_clsDiscIO::DirectoryFMC>("DirectoryFMC", 0x60030030),
    member<&_clsDiscIO::Format720>("Format720", 0x60030031),
    member<&_clsDiscIO::get_MaxStitchLen>("MaxStitchLen", 0x68030020),
    put<&_clsDiscIO::put_PESAbosulte>("PESAbosulte", 0x6803001F),
    put<&_clsDiscIO::put_MaxStitchLen>("MaxStitchLen", 0x68030020),
    member<&_clsDiscIO::get_HoopSize>("HoopSize", 0x6803001E),
    put<&_clsDiscIO::put_HoopSize>("HoopSize", 0x6803001E),
    member<&_clsDiscIO::get_SourceDesign>("SourceDesign", 0x6803001C),
    put<&_clsDiscIO::put_SourceDesign>("SourceDesign", 0x6803001C),
    member<&_clsDiscIO::get_DestinationDesign>("DestinationDesign", 0x6803001B),
    put<&_clsDiscIO::put_DestinationDesign>("DestinationDesign", 0x6803001B),
    member<&_clsDiscIO::ConvertDesign>("ConvertDesign", 0x60030033),
    member<&_clsDiscIO::get_BarudanStartColour>("BarudanStartColour", 0x6803001A),
    put<&_clsDiscIO::put_BarudanStartColour>("BarudanStartColour", 0x6803001A),
    member<&_clsDiscIO::WriteToDisc>("WriteToDisc", 0x60030035),
    member<&_clsDiscIO::ReadDisc>("ReadDisc", 0x60030036),
    member<&_clsDiscIO::GNConvertFile>("GNConvertFile", 0x60030038),
};

constexpr auto kMemberInfos = [] {
    std::array<com::MemberInfo, kMembers.size()> infos{};
    std::ranges::transform(kMembers, infos.begin(), &Member::info);
    return infos;
}();

}  // namespace

const com::TypeInfo& discIoTypeInfo() {
    static constexpr com::TypeInfo kInfo{"_clsDiscIO", 1, 1, kMemberInfos.data(), kMemberInfos.size()};
    return kInfo;
}

Status findMember(std::string_view name, com::DispId& id) {
    for (const com::MemberInfo& info : kMemberInfos) {
        if (platform::equalIgnoringCase(info.name, name)) {
            id = info.id;
            return Status::Ok;
        }
    }
    return Status::UnknownName;
}

Status invokeMember(_clsDiscIO& object, com::DispId id, Access access, Arguments arguments, Variant& result) {
    for (const auto& [info, invoke] : kMembers) {
        if (info.id == id && info.access == access)
            return invoke(object, arguments, result);
    }
    return Status::MemberNotFound;
}

}  // namespace zandor::stitchdisc

#pragma once

#include <span>

#include "stitchdisc/com/disc_io.h"

// Calls by name and by dispatch id, made on the early-bound members.
namespace zandor::stitchdisc {

const com::TypeInfo& discIoTypeInfo();

com::Status findMember(std::string_view name, com::DispId& id);

com::Status invokeMember(_clsDiscIO& object, com::DispId id, com::Access access,
                         std::span<const com::Variant> arguments, com::Variant& result);

}  // namespace zandor::stitchdisc

#pragma once

#include <string>
#include <typeinfo>

namespace zandor::platform {

/// The class's name as the source writes it, without its namespaces.
std::string className(const std::type_info& type);

}  // namespace zandor::platform

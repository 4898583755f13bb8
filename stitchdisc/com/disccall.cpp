// The tests' late-binding client of the disc library. Each argument is one call on one object:
// Name=value puts, Name gets or calls, and Name(a,b) calls with arguments.

#include <algorithm>
#include <charconv>
#include <iostream>

#include "stitchdisc/com/client.h"

namespace zandor::stitchdisc {
namespace {

com::Variant valueOf(std::string_view text) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? com::Variant(number) : com::Variant(com::Text(text));
}

/// From what follows the opening bracket.
std::vector<com::Variant> argumentsIn(std::string_view list) {
    if (list.ends_with(')'))
        list.remove_suffix(1);
    std::vector<com::Variant> arguments;
    for (std::size_t start = 0; !list.empty() && start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        arguments.push_back(valueOf(list.substr(start, end - start)));
        start = end + 1;
    }
    return arguments;
}

std::string shown(const com::Variant& value) {
    if (value.type != com::Variant::Type::Text && value.type != com::Variant::Type::Empty)
        return std::to_string(value.number);
    std::string text(value.text.view());
    std::ranges::replace(text, '\0', '\n');
    return text;
}

void perform(const DiscClient& client, std::string_view call) {
    const std::string name(call.substr(0, call.find_first_of("=(")));
    const std::string_view rest = call.substr(name.size());
    if (rest.starts_with('='))
        return client.put(name, valueOf(rest.substr(1)));
    const com::Variant result = client.call(name, argumentsIn(rest.substr(rest.empty() ? 0 : 1)));
    std::cout << name << ": " << shown(result) << std::endl;
}

}  // namespace
}  // namespace zandor::stitchdisc

int main(int argc, char** argv) {
    using namespace zandor::stitchdisc;
    const char* call = "loading";
    try {
        const DiscClient client(discLibraryBesideProgram());
        for (const char* argument : std::span(argv, argc).subspan(1))
            perform(client, call = argument);
    } catch (const std::exception& error) {
        std::cerr << "disccall: " << call << ": " << error.what() << '\n';
        return 1;
    }
}

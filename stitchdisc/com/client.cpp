#include "stitchdisc/com/client.h"

#include <cstdio>

#include "platform/folders.h"

namespace zandor::stitchdisc {
namespace {

std::string describe(com::Status status) {
    char text[32];
    std::snprintf(text, sizeof text, "COM error 0x%08X", static_cast<unsigned>(status));
    return text;
}

void check(com::Status status) {
    if (status != com::Status::Ok)
        throw ComError(status);
}

}  // namespace

ComError::ComError(com::Status status) : std::runtime_error(describe(status)), status_(status) {}

Path discLibraryBesideProgram() {
    return platform::programFile().parent_path() / "libstitchdisc.so";
}

DiscClient::DiscClient(const Path& library)
    : library_(library), canUnloadNow_(library_.function<decltype(DllCanUnloadNow)>("DllCanUnloadNow")) {
    void* made = nullptr;
    check(library_.function<decltype(DllGetClassObject)>("DllGetClassObject")(
        clsDiscIO, com::IClassFactory::kId, &made));
    const com::Ref<com::IClassFactory> factory(static_cast<com::IClassFactory*>(made));
    check(factory->CreateInstance(nullptr, _clsDiscIO::kId, &made));
    object_.reset(static_cast<_clsDiscIO*>(made));
}

DiscClient::~DiscClient() {
    object_.reset();
    if (canUnloadNow_() != com::Status::Ok)
        library_.keepLoaded();
}

com::Variant DiscClient::call(const std::string& name, const std::vector<com::Variant>& arguments) const {
    return invoke(name, com::Access::GetOrCall, arguments);
}

void DiscClient::put(const std::string& name, const com::Variant& value) const {
    invoke(name, com::Access::Put, {value});
}

com::Variant DiscClient::invoke(const std::string& name, com::Access access,
                                const std::vector<com::Variant>& arguments) const {
    com::DispId id = 0;
    check(object_->GetIDsOfNames(name.c_str(), &id));
    com::Variant result;
    check(object_->Invoke(id, access, arguments.data(), arguments.size(), &result));
    return result;
}

}  // namespace zandor::stitchdisc

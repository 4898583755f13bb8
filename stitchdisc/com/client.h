#pragma once

#include <vector>

#include "platform/shared_library.h"
#include "stitchdisc/com/disc_io.h"

namespace zandor::stitchdisc {

/// A call that could not be made, as against one that answered a result code.
class ComError : public std::runtime_error {
public:
    explicit ComError(com::Status status);

    com::Status status() const { return status_; }

private:
    com::Status status_;
};

/// The library's file beside the running program.
Path discLibraryBesideProgram();

/// One object of the class, in a library that is loaded by name and reached only through its exports.
class DiscClient {
public:
    /// Throws std::runtime_error.
    explicit DiscClient(const Path& library);
    DiscClient(const DiscClient&) = delete;
    DiscClient& operator=(const DiscClient&) = delete;
    ~DiscClient();

    /// Early-bound.
    _clsDiscIO* operator->() const { return object_.get(); }

    /// Late-bound: reads a property or calls a method. Both throw ComError.
    com::Variant call(const std::string& name, const std::vector<com::Variant>& arguments = {}) const;
    void put(const std::string& name, const com::Variant& value) const;

private:
    com::Variant invoke(const std::string& name, com::Access access,
                        const std::vector<com::Variant>& arguments) const;

    platform::SharedLibrary library_;
    decltype(DllCanUnloadNow)* canUnloadNow_;
    com::Ref<_clsDiscIO> object_;
};

}  // namespace zandor::stitchdisc

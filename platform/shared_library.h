#pragma once

#include <memory>

#include "platform/files.h"

namespace zandor::platform {

/// A library that is loaded by name and stays for as long as the object lives.
class SharedLibrary {
public:
    /// Throws std::runtime_error with the loader's reason.
    explicit SharedLibrary(const Path& file);

    /// Throws std::runtime_error when the library does not export it.
    template <typename Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(symbol(name));
    }

    /// Leaves it loaded until the process ends, because some of its code is still in use.
    void keepLoaded() { static_cast<void>(handle_.release()); }

private:
    void* symbol(const char* name) const;

    std::unique_ptr<void, int (*)(void*)> handle_;
};

/// The file of the library or program that this code is linked into.
Path moduleFile();

}  // namespace zandor::platform

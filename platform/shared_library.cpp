#include "platform/shared_library.h"

#include <dlfcn.h>

namespace zandor::platform {

SharedLibrary::SharedLibrary(const Path& file)
    : handle_(dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL), dlclose) {
    if (!handle_)
        throw std::runtime_error(dlerror());
}

void* SharedLibrary::symbol(const char* name) const {
    void* address = dlsym(handle_.get(), name);
    if (address == nullptr)
        throw std::runtime_error(std::string("missing export: ") + name);
    return address;
}

Path moduleFile() {
    static const char anchor = 0;
    Dl_info module{};
    if (dladdr(&anchor, &module) == 0)
        throw std::runtime_error("the loader does not know this module");
    return std::filesystem::canonical(module.dli_fname);
}

}  // namespace zandor::platform

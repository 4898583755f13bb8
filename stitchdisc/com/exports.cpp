#include "platform/shared_library.h"
#include "stitchdisc/com/disc_io_object.h"
#include "stitchdisc/com/registration.h"

using zandor::com::Status;

namespace zandor::stitchdisc {
namespace {

/// The state that lasts for as long as the library is loaded.
struct Server {
    std::shared_ptr<DiscLibrary> library =
        std::make_shared<DiscLibrary>();  ///< shared by each object and factory
    std::atomic<int> locks = 0;

    static Server& instance() {
        static Server server;
        return server;
    }
};

class ClassFactory final : public com::Object<com::IClassFactory> {
public:
    Status CreateInstance(IUnknown* outer, const com::Guid& id, void** result) override {
        if (result == nullptr)
            return Status::NullPointer;
        *result = nullptr;
        if (outer != nullptr)
            return Status::NoAggregation;
        return statusOf([&] { return makeDiscIo(library_)->QueryInterface(id, result); });
    }

    Status LockServer(std::int32_t lock) override {
        Server::instance().locks += lock != 0 ? 1 : -1;
        return Status::Ok;
    }

private:
    std::shared_ptr<DiscLibrary> library_ = Server::instance().library;
};

}  // namespace
}  // namespace zandor::stitchdisc

using namespace zandor;
using namespace zandor::stitchdisc;

Status DllGetClassObject(const com::Guid& classId, const com::Guid& id, void** result) {
    if (result == nullptr)
        return Status::NullPointer;
    *result = nullptr;
    if (classId != clsDiscIO)
        return Status::ClassNotAvailable;
    return statusOf([&] { return com::Ref<ClassFactory>(new ClassFactory)->QueryInterface(id, result); });
}

Status DllCanUnloadNow() {
    return statusOf([] {
        const Server& server = Server::instance();
        return server.library.use_count() == 1 && server.locks <= 0 ? Status::Ok : Status::False;
    });
}

Status DllRegisterServer() {
    return statusOf([] {
        registerServer(platform::moduleFile());
        return Status::Ok;
    });
}

Status DllUnregisterServer() {
    return statusOf([] {
        unregisterServer();
        return Status::Ok;
    });
}

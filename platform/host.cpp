#include "platform/host.h"

#include <dlfcn.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace zandor::platform {
namespace {

/// Null unless the host has brought GLib along: one that has not has no such loop either.
template <typename Function>
Function* glibFunction(const char* name) {
    static void* const glib = dlopen("libglib-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return glib != nullptr ? reinterpret_cast<Function*>(dlsym(glib, name)) : nullptr;
}

}  // namespace

void processPendingMessages() {
    static const auto contextOfThread = glibFunction<void*()>("g_main_context_get_thread_default");
    static const auto isOwner = glibFunction<int(void*)>("g_main_context_is_owner");
    static const auto iterate = glibFunction<int(void*, int)>("g_main_context_iteration");
    if (contextOfThread == nullptr || isOwner == nullptr || iterate == nullptr)
        return;

    // Null stands for the main thread's context, whose handlers must never run on another thread.
    void* context = contextOfThread();
    if (isOwner(context) != 0)
        iterate(context, 0);
}

bool startDetached(const Path& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), program);
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    // The go-between ends at once, so the host is left with no child to wait for.
    const pid_t goBetween = fork();
    if (goBetween == 0)
        _exit(posix_spawnp(nullptr, pointers[0], nullptr, nullptr, pointers.data(), environ));
    if (goBetween < 0)
        return false;

    int status = 0;
    while (waitpid(goBetween, &status, 0) < 0 && errno == EINTR) {
    }
    return status == 0;
}

void nameThisThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

}  // namespace zandor::platform

// Linked into every program. The build supplies the project's four numbers.

#include "platform/file_version.h"

namespace zandor::platform {
namespace {

[[gnu::used, gnu::section(".note.zandor.version"), gnu::aligned(4)]]  //
constexpr VersionNote kVersionNote{.numbers = {ZANDOR_VERSION_NUMBERS}};

}  // namespace
}  // namespace zandor::platform

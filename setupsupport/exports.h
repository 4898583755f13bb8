#pragma once

#include <cstdint>

// What the installer and the uninstaller look up by name. Nothing here lets an exception out.
extern "C" {

/// In setupcheck and removecheck: whether the computer is online.
[[gnu::visibility("default")]] bool SetCheckConexao() noexcept;

/// In setupcheck: 1 when `folder` holds the database file, else 0.
[[gnu::visibility("default")]] std::int32_t ZandorViewDB(const char* folder, std::int32_t unused) noexcept;

/// In setupcheck: does nothing, so that a caller can see that the library loads.
[[gnu::visibility("default")]] void tsExecute() noexcept;
}

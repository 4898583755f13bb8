#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// Making programs and file types known to this user's desktop. Each of these replaces what it wrote
// before, and throws when it could not do its work.
namespace zandor::platform {

struct MimeType {
    std::string_view name;
    std::string_view extension;  ///< with its dot, in lower case; it matches in any case
    std::string_view description;
};

inline constexpr MimeType kPesMimeType = {"application/x-embroidery-pes", ".pes", "Matriz de bordado PES"};
inline constexpr MimeType kDstMimeType = {"application/x-embroidery-dst", ".dst", "Matriz de bordado DST"};

struct DesktopEntry {
    std::string id;  ///< the entry's file name without ".desktop"
    std::string name;
    Path program;
    std::string icon;             ///< a name given to installIcon()
    std::vector<MimeType> types;  ///< the files that it opens, which it gets as its argument
    bool inMenu = true;
};

void installIcon(std::string_view name, ByteView svg);

/// Teaches the desktop to tell these types by their extensions.
void installMimePackage(std::string_view package, std::span<const MimeType> types, std::string_view icon);

/// Offers the program in the menu and for its types. It becomes nobody's default by that.
void installDesktopEntry(const DesktopEntry& entry);

/// Has the desktop open the installed entry's types with it. The user's other choices stay.
void makeDefaultProgram(const DesktopEntry& entry);

}  // namespace zandor::platform

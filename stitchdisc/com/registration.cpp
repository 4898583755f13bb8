#include "stitchdisc/com/registration.h"

#include <cstdio>

#include "platform/registry.h"
#include "stitchdisc/com/disc_io.h"

namespace zandor::stitchdisc {
namespace {

constexpr com::Guid kTypeLibraryId{
    0xADCA5528, 0x8823, 0x424A, {0xAD, 0xCB, 0x93, 0x87, 0xDA, 0xA7, 0x06, 0x72}};
constexpr const char* kTypeLibraryVersion = "2.1";
constexpr const char* kTypeLibraryLocale = "409";
constexpr const char* kProgId = "stitchdisc.clsDiscIO";

std::string textOf(const com::Guid& id) {
    const auto& rest = id.rest;
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", id.first,
                  id.second, id.third, rest[0], rest[1], rest[2], rest[3], rest[4], rest[5], rest[6],
                  rest[7]);
    return text;
}

std::string serverKey() {
    return "CLSID\\" + textOf(clsDiscIO) + "\\InprocServer32";
}

struct Key {
    std::string path;
    std::string defaultValue;
};

std::vector<Key> keysFor(const Path& library) {
    const std::string classKey = "CLSID\\" + textOf(clsDiscIO);
    const std::string interfaceKey = "Interface\\" + textOf(_clsDiscIO::kId);
    const std::string typeLibraryKey = "TypeLib\\" + textOf(kTypeLibraryId) + "\\" + kTypeLibraryVersion;
    return {
        {classKey, kProgId},
        {classKey + "\\ProgID", kProgId},
        {classKey + "\\TypeLib", textOf(kTypeLibraryId)},
        {classKey + "\\Version", kTypeLibraryVersion},
        {serverKey(), library},
        {kProgId + std::string("\\CLSID"), textOf(clsDiscIO)},
        {interfaceKey, "_clsDiscIO"},
        {interfaceKey + "\\TypeLib", textOf(kTypeLibraryId)},
        {typeLibraryKey, "stitchdisc"},
        {typeLibraryKey + "\\" + kTypeLibraryLocale, library},
    };
}

platform::IniFile classesRoot() {
    return platform::openRegistry(platform::RegistryRoot::ClassesRoot);
}

}  // namespace

void registerServer(const Path& library) {
    platform::IniFile registry = classesRoot();
    for (const Key& key : keysFor(library))
        registry.writeText(key.path, platform::kDefaultValue, key.defaultValue);
}

void unregisterServer() {
    platform::IniFile registry = classesRoot();
    for (const Key& key : keysFor({}))
        registry.eraseSection(key.path);
}

Path registeredServer() {
    return classesRoot().text(serverKey(), platform::kDefaultValue);
}

}  // namespace zandor::stitchdisc

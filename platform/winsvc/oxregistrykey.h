#pragma once

#include <map>
#include <memory>
#include <string>

#include "oxwinsvc_export.h"

// An open key of the platform's registry, read-only. Each hive is one INI
// file ("[KEY\PATH]" sections of "Name=value" lines, names compared without
// case) in the folder NUVORA_REGISTRY names, by default "registry" in the
// user's configuration folder.
class OXWINSVC_EXPORT OxRegistryKey {
public:
    enum Hive { LocalMachine, CurrentUser };
    // Reading access, and reading through the 64-bit view: both read the
    // same file here.
    static constexpr unsigned keyRead = 0x20019;
    static constexpr unsigned keyReadWow64 = 0x20119;

    // The key, or null (the platform's error left behind) when the hive's
    // file holds no such key or the access is refused.
    static std::unique_ptr<OxRegistryKey> open(Hive hive, const std::string& path, unsigned access);
    // Copies the string value `name`, ended by a zero byte, into `buffer` of
    // `capacity` bytes; false when there is no such value or it does not fit.
    bool queryString(const std::string& name, char* buffer, int capacity) const;

    static std::string folder();
    static std::string hiveFile(Hive hive);
    // For tests: refuse every open with exactly this access (0: none).
    static void refuseAccess(unsigned access);

private:
    explicit OxRegistryKey(std::map<std::string, std::string> values) : values(std::move(values)) {}
    std::map<std::string, std::string> values;
};

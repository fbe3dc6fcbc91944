/*
 * Reads registry keys from one ini file per hive. open scans the file for the section named by the
 * path and copies its values into the key, so queryString works from memory and later changes to
 * the file do not show. Section and value names are compared in lower case.
 */
#include "oxregistrykey.h"

#include "oxwinsvcerror.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {
std::atomic<unsigned> refusedAccess{0};

std::string lowered(std::string text)
{
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and an empty one both come out as "", so folder treats them alike.
    return value ? value : "";
}
} // namespace

std::string OxRegistryKey::folder()
{
    const std::string named = environment("NUVORA_REGISTRY");
    if (!named.empty())
        return named;
    const std::string config = environment("XDG_CONFIG_HOME");
    // With only HOME=/home/u set, this gives /home/u/.config/Nuvora/registry.
    return (config.empty() ? environment("HOME") + "/.config" : config) + "/Nuvora/registry";
}

std::string OxRegistryKey::hiveFile(Hive hive)
{
    return folder() + (hive == LocalMachine ? "/HKEY_LOCAL_MACHINE.ini" : "/HKEY_CURRENT_USER.ini");
}

void OxRegistryKey::refuseAccess(unsigned access)
{
    refusedAccess = access;
}

std::unique_ptr<OxRegistryKey> OxRegistryKey::open(Hive hive, const std::string& path, unsigned access)
{
    if (access != keyRead && access != keyReadWow64) {
        OxWinsvcError::setLast(OxWinsvcError::InvalidParameter);
        return nullptr;
    }
    if (access == refusedAccess) {
        OxWinsvcError::setLast(OxWinsvcError::AccessDenied);
        return nullptr;
    }
    // A file that cannot be opened yields no lines, so it ends as FileNotFound, like a missing
    // section.
    std::ifstream file(hiveFile(hive));
    const std::string section = lowered(path);
    bool found = false, inside = false;
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(file, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            // Each header switches reading on or off, so a section that appears twice is merged,
            // and a later value replaces an earlier one of the same name.
            inside = lowered(line.substr(1, line.size() - 2)) == section;
            found = found || inside;
            continue;
        }
        const auto equals = line.find('=');
        // The first equals sign splits the line: "Path = a=b" stores "a=b" under "path". Lines
        // without one are skipped.
        if (inside && equals != std::string::npos)
            values[lowered(trimmed(line.substr(0, equals)))] = trimmed(line.substr(equals + 1));
    }
    if (!found) {
        OxWinsvcError::setLast(OxWinsvcError::FileNotFound);
        return nullptr;
    }
    OxWinsvcError::setLast(OxWinsvcError::NoError);
    return std::unique_ptr<OxRegistryKey>(new OxRegistryKey(std::move(values)));
}

bool OxRegistryKey::queryString(const std::string& name, char* buffer, int capacity) const
{
    const auto value = values.find(lowered(name));
    if (value == values.end()) {
        OxWinsvcError::setLast(OxWinsvcError::FileNotFound);
        return false;
    }
    // The terminating null needs room too: a value of 5 characters needs a capacity of at least 6,
    // and nothing is copied when it does not fit.
    if (!buffer || capacity < 1 || value->second.size() >= size_t(capacity)) {
        OxWinsvcError::setLast(OxWinsvcError::InvalidParameter);
        return false;
    }
    std::memcpy(buffer, value->second.c_str(), value->second.size() + 1);
    return true;
}

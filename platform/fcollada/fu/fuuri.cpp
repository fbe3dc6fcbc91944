/*
 * Splits a URI into scheme, host, path and fragment, and puts it together again. Paths are held
 * decoded with forward slashes; decode runs on the way in and encode on the way out, so the
 * comparisons and folder steps between them work on plain text. Resolve and ToRelativeString are
 * near opposites, and both work from the folder of the base path.
 */
#include "fuuri.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// A '%' without two hex digits after it is kept as it stands, as in "100%". Plain backslashes
// become slashes, but an escaped "%5C" stays a backslash.
std::string decode(const std::string& text)
{
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        c = char(std::tolower(static_cast<unsigned char>(c)));
        return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            result += char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            result += text[i] == '\\' ? '/' : text[i];
        }
    }
    return result;
}

// Escapes only what would be misread or is unprintable: '#' becomes "%23", and '%' becomes "%25"
// so that decode gives it back. Other bytes, UTF-8 included, pass unchanged.
std::string encode(const std::string& path)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string result;
    for (unsigned char c : path) {
        if (c == ' ' || c == '%' || c == '#' || c < 32) {
            result += '%';
            result += digits[c >> 4];
            result += digits[c & 15];
        } else {
            result += char(c);
        }
    }
    return result;
}

std::vector<std::string> split(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= yields the empty entry after a final slash: "/a/" gives "", "a", "". An empty path
    // gives one empty entry.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Settles "." and ".." segments; ".." above the root is dropped.
std::string normalise(const std::string& path)
{
    const bool absolute = !path.empty() && path[0] == '/';
    std::vector<std::string> kept;
    const std::vector<std::string> parts = split(path);
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const bool last = i + 1 == parts.size();
        // Empty segments from doubled slashes go, but a last empty one stays, so "a//b/" becomes
        // "a/b/" with its closing slash.
        if (part == "." || (part.empty() && !last))
            continue;
        if (part == "..") {
            // A relative path keeps the ".." it cannot settle: "a/../../x" becomes "../x", while
            // "/../x" becomes "/x".
            if (!kept.empty() && kept.back() != "..")
                kept.pop_back();
            else if (!absolute)
                kept.push_back(part);
            continue;
        }
        kept.push_back(part);
    }
    std::string result = absolute ? "/" : "";
    for (size_t i = 0; i < kept.size(); ++i)
        result += (i > 0 ? "/" : "") + kept[i];
    return result;
}

// Keeps the closing slash so that a relative path can be appended directly; a bare file name gives
// an empty folder.
std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool isDrivePath(const std::string& text)
{
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

} // namespace

FUUri::FUUri(const std::string& text)
{
    std::string rest = text;
    // The fragment is cut off before decoding, so an escaped "%23" remains part of the path.
    const size_t hash = rest.find('#');
    if (hash != std::string::npos) {
        m_fragment = rest.substr(hash + 1);
        rest.erase(hash);
    }
    const size_t colon = rest.find(':');
    // A colon at index 1 is taken for a drive letter, so "C:/x" has no scheme here. A slash before
    // the colon also rules one out.
    const bool hasScheme =
        colon != std::string::npos && colon > 1 && std::all_of(rest.begin(), rest.begin() + long(colon), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        });
    if (hasScheme) {
        m_scheme = rest.substr(0, colon);
        std::transform(m_scheme.begin(), m_scheme.end(), m_scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        rest.erase(0, colon + 1);
        if (rest.compare(0, 2, "//") == 0) {
            const size_t slash = rest.find('/', 2);
            m_host = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
            rest = slash == std::string::npos ? std::string() : rest.substr(slash);
        }
    }
    m_path = decode(rest);
    // "file:///C:/x" keeps the drive as the path's start.
    if (isDrivePath(m_path.substr(m_path.empty() || m_path[0] != '/' ? 0 : 1)) && !m_path.empty() && m_path[0] == '/')
        m_path.erase(0, 1);
    if (isDrivePath(m_path) && m_scheme.empty())
        m_scheme = "file";
}

FUUri FUUri::FromFilePath(const std::string& path)
{
    FUUri uri;
    // A '#' is not split off here, so it stays in the path and ToString writes it as "%23".
    uri.m_path = decode(path);
    // A relative path gets no scheme and keeps its ".." segments, which Resolve settles against a
    // base.
    if (uri.IsAbsolute() || isDrivePath(uri.m_path)) {
        uri.m_scheme = "file";
        uri.m_path = normalise(uri.m_path);
    }
    return uri;
}

std::string FUUri::GetAbsolutePath() const
{
    if (!m_scheme.empty() && m_scheme != "file")
        return std::string();
    if (isDrivePath(m_path) || (!m_path.empty() && m_path[0] == '/'))
        return m_path;
    return std::string();
}

FUUri FUUri::Resolve(const FUUri& base) const
{
    // A URI with a scheme or a rooted path does not depend on the base and is returned unchanged.
    if (!m_scheme.empty() || (!m_path.empty() && m_path[0] == '/'))
        return *this;
    FUUri result = base;
    result.m_fragment = m_fragment;
    // An empty path refers to the base document itself, so only the fragment changes. Otherwise
    // "../t.png" against "/a/b/c.dae" joins to "/a/b/../t.png" and settles to "/a/t.png".
    if (!m_path.empty())
        result.m_path = normalise(folderOf(base.m_path) + m_path);
    return result;
}

std::string FUUri::ToString() const
{
    std::string text;
    if (!m_scheme.empty()) {
        text = m_scheme + ":";
        if (!m_host.empty() || m_scheme == "file")
            text += "//" + m_host;
        if (isDrivePath(m_path))
            text += "/";
    }
    text += encode(m_path);
    if (!m_fragment.empty())
        text += "#" + m_fragment;
    return text;
}

std::string FUUri::ToRelativeString(const FUUri& base) const
{
    if (IsLocalReference() || m_scheme != base.m_scheme || m_host != base.m_host)
        return ToString();
    const std::string fragment = m_fragment.empty() ? std::string() : "#" + m_fragment;
    if (m_path == base.m_path)
        return fragment;
    const std::vector<std::string> from = split(folderOf(base.m_path));
    const std::vector<std::string> to = split(m_path);
    // The last entry of "from" is the empty text after the folder's slash.
    size_t common = 0;
    // The bounds hold back the last entry of both lists, so the target's file name is never
    // counted as a shared folder.
    while (common + 1 < from.size() && common + 1 < to.size() && from[common] == to[common])
        ++common;
    // Different drives share nothing, and two paths that share only the root, such as "/a/x" and
    // "/b/y", are written in full as well. If either file lies directly in the root, the relative
    // form is still used.
    if (common == 0 || (common == 1 && from[0].empty() && from.size() > 2 && to.size() > 2 && from[1] != to[1]))
        return ToString();
    std::string relative;
    // One step up for each base folder that is not shared: from "/a/b/m.dae" to "/a/c/t.png" two
    // entries match, "b" is left, and the result is "../c/t.png".
    for (size_t i = common; i + 1 < from.size(); ++i)
        relative += "../";
    for (size_t i = common; i < to.size(); ++i)
        relative += (i > common ? "/" : "") + to[i];
    return encode(relative) + fragment;
}

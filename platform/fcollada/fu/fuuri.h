#pragma once

#include <string>

#include "fcollada_export.h"

// A URI as COLLADA documents write them: "#id" (into the same document), a
// relative or absolute path, or "scheme://host/path", each with an optional
// fragment. Backslashes count as slashes and "%XX" escapes are decoded. It is
// only text: nothing is ever fetched or opened through it.
class FCOLLADA_EXPORT FUUri {
public:
    FUUri() = default;
    explicit FUUri(const std::string& text);
    // The absolute file URI of a file-system path (relative paths stay relative).
    static FUUri FromFilePath(const std::string& path);

    const std::string& GetScheme() const { return m_scheme; }
    const std::string& GetHost() const { return m_host; }
    const std::string& GetPath() const { return m_path; }
    const std::string& GetFragment() const { return m_fragment; }
    void SetFragment(const std::string& fragment) { m_fragment = fragment; }

    bool IsEmpty() const { return m_scheme.empty() && m_host.empty() && m_path.empty() && m_fragment.empty(); }
    // Only a fragment: a reference into the document that holds it.
    bool IsLocalReference() const { return m_scheme.empty() && m_host.empty() && m_path.empty(); }
    bool IsAbsolute() const { return !m_scheme.empty() || (!m_path.empty() && m_path[0] == '/'); }
    // The file-system path of a file URI or of an absolute plain path; empty otherwise.
    std::string GetAbsolutePath() const;

    // This URI read against a base: a relative path is taken from the base's
    // folder ("." and ".." settled), a fragment alone keeps the base's path.
    FUUri Resolve(const FUUri& base) const;

    std::string ToString() const;
    // The shortest text that resolves to this URI against the base: "#id" for
    // the base's own file, a relative path below a shared scheme and host.
    std::string ToRelativeString(const FUUri& base) const;

    bool operator==(const FUUri& o) const
    {
        return m_scheme == o.m_scheme && m_host == o.m_host && m_path == o.m_path && m_fragment == o.m_fragment;
    }
    bool operator!=(const FUUri& o) const { return !(*this == o); }

private:
    std::string m_scheme;
    std::string m_host;
    std::string m_path;
    std::string m_fragment;
};

#pragma once

// The one maker of a family's parts installed for the whole library: the
// library's own from the start (each family's source defines it), or one a
// caller installs in its place.
template <class Parts> class TInstalledParts {
public:
    // Null when none is installed. The installed maker is not owned.
    static Parts* Installed() { return s_installed; }
    // Returns the maker installed before.
    static Parts* Install(Parts* parts)
    {
        Parts* before = s_installed;
        s_installed = parts;
        return before;
    }

private:
    static Parts* s_installed;
};

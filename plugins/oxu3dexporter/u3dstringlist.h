/*
 * A string list whose linear search compares the bytes without the terminating zero.
 */
#pragma once

#include "u3dstring.h"
#include "u3dtlist.h"

// A list of owned writer strings.
class U3DStringList : public U3DTList<U3DString> {
public:
    bool contains(const U3DString& text) const
    {
        for (const U3DString& entry : *this)
            if (entry == text)
                return true;
        return false;
    }
};

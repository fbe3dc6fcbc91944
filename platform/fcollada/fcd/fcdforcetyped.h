#pragma once

#include "fcdobject.h"
#include "fcollada_export.h"

// The force of a force field. Deflectors, gravity, particle bombs and wind
// have a form (0 planar, 1 spherical, and for a bomb 2 cylindrical; 0 when
// new); drag has none and ignores it.
class FCOLLADA_EXPORT FCDForceTyped : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDForceTyped)
public:
    // The kit's kind codes.
    enum Type { DEFLECTOR = 0, DRAG = 1, GRAVITY = 2, PBOMB = 3, WIND = 4 };

    explicit FCDForceTyped(FCDocument* document) : FCDObject(document) {}

    // A new force of the kind; null for another code.
    static FCDForceTyped* Create(FCDocument* document, int type);

    virtual Type GetForceType() const = 0;

    int GetForm() const { return m_form; }
    void SetForm(int form) { SetField(m_form, form); }

private:
    int m_form = 0;
};

#pragma once

#include <QPointer>

class OxBase;
class OxBoolProperty;
class OxOutFile;
class OxShaderBrick;

// The "Beauty Pass" and "Shadow Pass" switches of a root brick: element
// properties, not parameters, that choose the render passes using the shader.
class OxPassToggles {
public:
    // Adds "shadowPassActive" and then "beautyPassActive", both on; with
    // `invalidating`, flipping either marks the brick's shader stale.
    void create(OxShaderBrick* brick, bool invalidating);
    bool beautyPassActive() const;
    bool shadowPassActive() const;
    // Scene-file references: the beauty switch at `first`, the shadow one after it.
    void write(OxOutFile* file, short first) const;
    // Rebinds a switch read at `index`; false when the index is neither.
    bool setPointer(short index, short first, OxBase* object);

private:
    OxBoolProperty* bind(OxBase* object);

    QPointer<OxShaderBrick> m_brick;
    bool m_invalidating = false;
    QPointer<OxBoolProperty> m_beauty;
    QPointer<OxBoolProperty> m_shadow;
};

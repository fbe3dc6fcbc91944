#pragma once

#include <QPointer>

class OxBoolProperty;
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
    // The switches as a brick's members, the beauty one first.
    QPointer<OxBoolProperty>& beauty() { return m_beauty; }
    QPointer<OxBoolProperty>& shadow() { return m_shadow; }
    // Binds the switches again once loaded ones took their place.
    void rebind();

private:
    void bind(OxBoolProperty* toggle);

    QPointer<OxShaderBrick> m_brick;
    bool m_invalidating = false;
    QPointer<OxBoolProperty> m_beauty;
    QPointer<OxBoolProperty> m_shadow;
};

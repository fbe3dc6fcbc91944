#pragma once

#include "oxelement.h"
#include "oxrefcounteditem.h"

#include <QColor>
#include <QList>
#include <QListIterator>

class OxBakerSettings;
class OxEnumProperty;
class OxDrawStyle;
class OxRenderSettings;
class OxShape;
class OxTexture;
class OxTextureConvertorSettings;

// The surface description the shapes' facets refer to. Shared between shapes
// by reference count; every live material is in the static list.
class OXCORE_EXPORT OxMaterial : public OxElement, public OxRefCountedItem {
    Q_OBJECT
public:
    explicit OxMaterial(const QString& name = QString());
    ~OxMaterial() override;

    Q_INVOKABLE static int getNumMaterials();
    Q_INVOKABLE static OxMaterial* getMaterial(int index);

    Q_INVOKABLE virtual QString getMaterialName() const { return getName(); }
    Q_INVOKABLE bool isSelected() const { return m_selected; }
    Q_INVOKABLE void select(bool selected = true);
    // The shapes that use this material.
    QListIterator<OxShape*> shapeListIterator() const { return QListIterator<OxShape*>(m_shapes); }
    int getNumShapes() const { return m_shapes.size(); }

    Q_INVOKABLE virtual QColor getDiffuseColor() const;
    // The colour the viewport draws the facets in; the diffuse colour by default.
    virtual QColor getViewportColor() const { return getDiffuseColor(); }
    Q_INVOKABLE virtual float getBaseOpacity() const;
    Q_INVOKABLE virtual OxTexture* getColorMap() const;
    Q_INVOKABLE virtual OxTexture* getOpacityMap() const;
    // Every texture a property of the material maps.
    virtual void getAllMaps(QList<OxTexture*>& maps) const;
    // The UV set of its geometry the material's maps are laid out on: the
    // value is a UV-set index, 0 by default. It is kept apart from the
    // material's property list, which presets and definitions fix.
    Q_INVOKABLE OxEnumProperty* getUVSetControl() const { return m_uvSet; }
    // Whether the material's facets are smoothed across edges that bend less
    // than the smoothing angle (degrees); on at 89.9 by default. A change is
    // announced by the shapes that use the material (smoothingChanged).
    Q_INVOKABLE bool isSmoothing() const { return m_smoothing; }
    Q_INVOKABLE void setSmoothing(bool on);
    Q_INVOKABLE float getSmoothingAngle() const { return m_smoothingAngle; }
    Q_INVOKABLE void setSmoothingAngle(float degrees);
    static constexpr float kDefaultSmoothingAngle = 89.9f;

    OX_SAVES_SECTIONS

    enum MaterialSection : short { SectionUVSet = 70, SectionSmoothing = 71 };

    // The properties of the same names and the UV set.
    Q_INVOKABLE void copyFrom(const OxElement* other) override;

    // Issue the material on the settings' renderer inside the caller's
    // attribute block: colour and opacity, then its shaders (setShader and
    // its bake and texture-conversion forms). unsetRender runs after the
    // block has closed.
    void setRender(const OxRenderSettings& settings);
    void setBake(const OxBakerSettings& settings);
    void setTextureConvert(const OxTextureConvertorSettings& settings);
    virtual void unsetRender(const OxRenderSettings& settings);
    // The surface (and any displacement) shader calls; the base issues the
    // renderer's default surface.
    virtual void setShader(const OxRenderSettings& settings);
    virtual void setBakeShader(const OxBakerSettings& settings);
    virtual void setTextureConvertShader(const OxTextureConvertorSettings& settings);
    // The file a bake of this material writes: by default the bake options'
    // file, or when the bake's materials bake simultaneously, the file named
    // after this material in the same folder; empty (nothing baked) for a
    // material that is not among the bake's materials.
    virtual QString getBakeFileName(const OxBakerSettings& settings) const;
    // Whether an automatic bake may bake this material; none by default.
    Q_INVOKABLE virtual bool allowsAutoBake() const;

    // The viewport's OpenGL state for drawing this material's facets, and
    // putting it back afterwards. The base sets the diffuse colour with the
    // base opacity and, in the texture-shaded style, binds the colour map's
    // GL texture (OxTexture::getGLTexture, given by the viewport). The
    // colour is getViewportColor's.
    virtual void setGLMat(const OxDrawStyle& style) const;
    virtual void unsetGLMat(const OxDrawStyle& style) const;
    // Whether the current GL context has two texture units or more.
    static bool multiTexturingSupported();

Q_SIGNALS:
    // The material that was selected or deselected comes with the news, for
    // listeners that follow several materials.
    void selectionStateChanged(OxMaterial* material, bool selected);
    void uvsChanged();

private:
    void announceSmoothing();
    void setColorAndOpacity(const OxRenderSettings& settings) const;
    friend class OxShape;
    void shapeAdded(OxShape* shape) { m_shapes.append(shape); }
    void shapeRemoved(OxShape* shape) { m_shapes.removeOne(shape); }
    QList<OxShape*> m_shapes;
    OxEnumProperty* m_uvSet;
    bool m_smoothing = true;
    float m_smoothingAngle = kDefaultSmoothingAngle;
    bool m_selected = false;
};

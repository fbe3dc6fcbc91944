#pragma once

#include "oxbrickuserelement.h"
#include "oxmaterial.h"

#include <QPointer>
#include <QUuid>

class OxDefaultMaterial;

// A material whose shaders are brick networks: a surface, a displacement and
// an interior set, issued in that order. Without a surface network it renders
// as the base material does.
class OXCORE_EXPORT OxBrickMaterial : public OxBrickUserElement<OxBrickMaterial, OxMaterial> {
    Q_OBJECT
public:
    enum SetIndex { SurfaceSet = 0, DisplacementSet = 1, InteriorSet = 2 };

    explicit OxBrickMaterial(const QString& name = QString());

    // A new brick material rebuilding `material` as bricks, made by the plug-in
    // offering buildDefaultMaterial; null when no plug-in offers it or it fails.
    static OxBrickMaterial* convertDefaultMaterial(OxDefaultMaterial* material);

    // The identifier the material keeps in scene files.
    QUuid getUuid() const { return m_uuid; }
    void setUuid(const QUuid& uuid) { m_uuid = uuid; }

    // Brick user.
    IOxBrickUser* createNewUser() override;
    // Scripts build networks through this.
    Q_INVOKABLE int addBrick(OxShaderBrick* brick) override { return OxDefaultBrickUser::addBrick(brick); }
    QString getSetupExtension() const override { return QStringLiteral("nbmat"); }
    QString getTypeName() const override { return tr("Material"); }
    QList<IOxBrickUser*> getSceneUsers() const override;
    // Compiles and writes back as brick users do; a copy converted from a
    // scene's default material also puts a brick material with its networks
    // in that material's place on every shape carrying it, in the same undo step.
    void applyBricks() override;

    // The default materials the selection shows: those the facets of the
    // selected nodes' shapes use and the selected materials a shape carries,
    // each once, in scene order.
    static QList<OxDefaultMaterial*> getSelectedDefaultMaterials();
    // The scene's default material this editor copy was converted from, or null.
    void setConvertedFrom(OxMaterial* material) { m_convertedFrom = material; }
    OxMaterial* getConvertedFrom() const { return m_convertedFrom; }

    // Bricks reading the surface's tangent vectors (dPds, dPdsM) ask for them
    // here while their render settings run; every set then declares them.
    void setNeedsTangentSpaceParams(bool needs);
    bool getNeedsTangentSpaceParams() const;

    // What the viewport shows: the first plain colour value upstream of the
    // surface root's colour inputs, through the first link of each brick;
    // white when the network gives none.
    QColor getViewportColor() const override;

    void setShader(const OxRenderSettings& settings) override;
    void setBakeShader(const OxBakerSettings& settings) override;
    void setTextureConvertShader(const OxTextureConvertorSettings& settings) override;

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    enum BrickMaterialSection : short { SectionUuid = 0x4B01 };

Q_SIGNALS:
    void brickAdded(OxShaderBrick* brick);
    void brickRemoved(OxShaderBrick* brick);

private:
    QUuid m_uuid;
    QPointer<OxMaterial> m_convertedFrom;
};

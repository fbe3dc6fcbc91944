#pragma once

#include "oxnode.h"

#include <QScopedPointer>

class OxBrickMaterial;
class OxBrickSet;
class OxCamera;
class OxShaderBrick;

// What a brick preview renders: a sphere shaded by a brick's output, a
// brick set, a brick material or a compiled surface shader, in a box of six
// coloured panels, seen by a fixed camera. Other plug-ins make it through
// its class factory and call its slots (the shader catalog's swatches). The node never joins the scene; the renderer asks it for
// its geometry through the render hook.
class OxPreviewNode : public OxNode {
    Q_OBJECT
public:
    OxPreviewNode();
    ~OxPreviewNode() override;

    void render(const OxRenderSettings& settings) override;
    OxCamera* getPreviewCamera() const;

    // The material the panels render with and its surface root (null when no
    // brick class "OxSimpleSurfaceBrick" is registered), made on first use.
    static OxBrickMaterial* getPreviewMaterial();
    static OxShaderBrick* getPreviewBrick();

public Q_SLOTS:
    void setBrickSetPreview(OxBrickSet* set);
    void setMaterialPreview(OxBrickMaterial* material);
    void setBrickPreview(OxShaderBrick* brick, QString arg, QString filename);
    // The compiled surface shader `shaderFile` (its path, with or without
    // the renderer's extension) on the sphere.
    void setShaderPreview(QString shaderFile);
    void setArg(QString arg);
    QString getArg() const;
    OxShaderBrick* getShaderBrick() const;
    // Renders a size by size image into `filename`; true when the renderer succeeded.
    bool renderPreview(QString filename, int size);

private Q_SLOTS:
    void compileComplete();

private:
    void compileBrickPreview(OxBrickSet* previewSet);
    void setPreviewShader(const OxRenderSettings& settings);

    struct Data;
    QScopedPointer<Data> d;
};

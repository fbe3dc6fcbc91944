#pragma once

#include "oxabstracttexturebaker.h"
#include "oxbakeroptions.h"

#include <QString>
#include <memory>

class OxCamera;
class OxImageRenderHandler;

// The texture baker: bakes materials into texture images through the
// application's renderer "OxDelightRenderer", one automatically or a list by
// hand in one of three modes (one texture, all at once, one at a time).
class Ox3DelightTextureBaker : public OxAbstractTextureBaker {
    Q_OBJECT
public:
    void bakeMaterials(const QList<OxMaterial*>& materials) override;
    void prepareImages() override;
    void autoBakeMaterial(OxMaterial* material) override;
    OxRenderer* getBakeRenderer() override;

    // "Baked in %1 min %2.%3 sec." for a render of `milliseconds`.
    static QString durationText(qint64 milliseconds);

private:
    // What one bake renders with.
    struct BakeSetup {
        OxRenderer* renderer = nullptr;
        std::unique_ptr<OxCamera> camera;
        std::unique_ptr<OxImageRenderHandler> handler;
        QString folder;
    };
    // From readyBake to the folder check: the renderer, the active viewport's
    // camera and a render handler of `edge` pixels, and the output folder.
    // False, with the lifecycle closed, when there is nothing to bake with or
    // the folder cannot be made; `prefix` leads the trace lines.
    bool prepareBake(int edge, const QString& prefix, BakeSetup& setup);
    void abandonBake();
    // Points the options' texture image and bake file at `name`'s files;
    // returns the texture image.
    QString setBakeFiles(const QString& folder, const QString& name);
    // The manual bake's three ways; each records what it baked.
    void bakeAsOneTexture(const QList<OxMaterial*>& materials, BakeSetup& setup, QList<OxBakerOptions>& copies);
    void bakeSimultaneously(const QList<OxMaterial*>& materials, BakeSetup& setup, QList<OxBakerOptions>& copies);
    void bakeOneAtATime(const QList<OxMaterial*>& materials, BakeSetup& setup, QList<OxBakerOptions>& copies);
    // Renders one manual bake pass and traces its duration; false (traced) when it failed.
    bool renderManualPass(BakeSetup& setup, QList<OxNode*>& nodes);
    void traceFiles(const QString& imageFile);
    void record(const QString& imageFile, OxMaterial* material);
};

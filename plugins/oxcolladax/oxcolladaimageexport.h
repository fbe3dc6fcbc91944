#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

#include <QString>
#include <functional>

class OxTexture;

// The document images of texture maps, one per (texture, alpha texture)
// pair, naming either the map's own file or a copy collected beside the
// exported file, optionally inverted or with the alpha map merged in.
class OxColladaImageExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // The document image of the pair, or null; the document owns it.
    ICioImage* exportImage(OxTexture* texture, OxTexture* alphaTexture);
    // `exportImage` for the export `state`, for the writers that take the
    // image export as a function (the property export).
    static std::function<ICioImage*(OxTexture*, OxTexture*)> imageFunction(OxOXACOLLADAExporter::Private& state);
    // Writes the collected copy of the texture and returns its path; the
    // texture's own path when the copy cannot be saved (logged once per
    // export); empty when the texture's picture cannot be read. Equal
    // pictures share one file, different ones never overwrite each other.
    QString copyImage(OxTexture* texture, OxTexture* alphaTexture);

private:
    // `target`, or the first of target_1, target_2 ... that this export has
    // not yet written, or has written from the same `origin`.
    QString uniqueTarget(const QString& target, const QString& origin) const;
    void reportSaveFailure(const QString& target, unsigned int code);
};

#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

#include <QListIterator>
#include <QString>
#include <functional>

class OxColorProperty;
class OxNumericProperty;
class OxProperty;
class OxTexture;

// The properties of nodes and materials as document properties, so that the
// importer can rebuild them: flags, type, limits, values, image map and keys.
// Every property made is entered in the element table.
class OxColladaPropertyExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    // Makes the document image of a texture (with its alpha texture); null when none is made.
    using ImageExport = std::function<ICioImage*(OxTexture* texture, OxTexture* alphaTexture)>;

    explicit OxColladaPropertyExport(OxOXACOLLADAExporter::Private& state, ImageExport images = ImageExport())
        : OxColladaPart(state), m_images(std::move(images))
    {
    }

    // Exports every property of the list, from its first element, into
    // `holder`; a name the holder already has is skipped. `alphaTexture` goes
    // with the maps of mapped properties. Always true.
    bool exportProperties(QListIterator<OxProperty*>& properties, ICioPropertyHolder* holder, OxTexture* alphaTexture);
    // A morph's or Warpen modifier's value channel goes under the modifier's name.
    static QString getPropertyExportName(const OxProperty* property);
    // Copy the keys (two or more; times in seconds).
    static void exportNumericKeys(const OxNumericProperty* property, ICioProperty* target);
    static void exportColorKeys(const OxColorProperty* property, ICioProperty* target);

private:
    void exportNumeric(OxNumericProperty* property, ICioProperty* target, OxTexture* alphaTexture);
    void exportOther(OxProperty* property, ICioProperty* target);
    ICioImage* exportImage(OxTexture* texture, OxTexture* alphaTexture) const;

    ImageExport m_images;
};

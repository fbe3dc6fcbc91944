// How a shader light is stored in and restored from scene files.
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshaderlight.h"
#include "oxshaderlightprivate.h"
#include "oxshownproperties.h"
#include "oxstringsections.h"

namespace {

// save(), loadSection() and setPointer() all go through this one object, so the section id and the
// two indices agree between writing, reading and resolving.
const OxShownProperties shownProperties(OxShaderLight::SectionProperties, OxShaderLight::ColorIndex,
                                        OxShaderLight::IntensityIndex, "shader light", "OxShaderLight");

} // namespace

void OxShaderLight::save(OxOutFile* file)
{
    OxLight::save(file);
    file->writeStringSection(SectionLightName, d->lightName);
    // The enum's number goes into the file, so the values of LightType must not be renumbered.
    file->writeIntSection(SectionLightType, d->type);
    shownProperties.write(file, d->color, d->intensity);
    file->writeStringSection(SectionDefinitionFile, d->definitionFile);
    d->shaders.write(file, SectionShaders);
    file->writeDoubleSection(SectionFocalDistance, d->focalDistance);
    // Other types have no such section; loading them leaves the flag at its default of false.
    if (d->type == PointLight || d->type == SpotLight)
        file->writeBoolSection(SectionDisplayPersistence, d->persistentDisplay);
    file->writeBoolSection(SectionLocalShaderSpace, d->localShaderSpace);
}

bool OxShaderLight::loadSection(OxInFile* file, short id)
{
    // Each reader reports whether the section was its own, and the first that takes it ends the
    // chain, so the data is read once.
    if (OxStringSections::read(file, id, {{SectionLightName, &d->lightName}, {SectionDefinitionFile, &d->definitionFile}}) ||
        shownProperties.read(file, id) || d->shaders.readSection(file, id, SectionShaders, getName()))
        return true;
    switch (id) {
    case SectionLightType:
        setLightType(storedLightType(file->readInt()));
        return true;
    case SectionFocalDistance:
        d->focalDistance = file->readDouble();
        return true;
    case SectionDisplayPersistence:
        d->persistentDisplay = file->readBool();
        return true;
    case SectionLocalShaderSpace:
        // A section without data leaves the current setting alone.
        if (!file->atSectionEnd())
            d->localShaderSpace = file->readBool();
        return true;
    default:
        return OxLight::loadSection(file, id);
    }
}

// Objects are matched by section id: first the shaders, then the colour and intensity, and
// whatever neither takes goes to the base class.
void OxShaderLight::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionShaders)
        d->shaders.adoptLoaded(object, index == 0);
    else if (!shownProperties.adopt(id, index, object, d->color, d->intensity))
        OxLight::setPointer(file, id, index, object);
}

void OxShaderLight::postLoadFile(OxInFile* file)
{
    // save() writes none of Private's pointers to the script and display properties, so both
    // lookups come first and the later steps find them filled.
    findScriptProperties(true);
    findDisplayProperties();
    // The flag starts from the visibility that was loaded, before makeConnections() runs.
    d->showing = getVisibilityControl()->getBoolValue();
    d->displayInitialised = true;
    onShaderFallOffChanged();
    makeConnections();
    OxLight::postLoadFile(file);
}

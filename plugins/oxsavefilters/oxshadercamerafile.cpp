// How a shader camera is stored in and restored from scene files.
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshadercamera.h"
#include "oxshadercameraprivate.h"
#include "oxstringsections.h"

void OxShaderCamera::save(OxOutFile* file)
{
    // The base class writes its sections first, then the camera adds its own. Scripts are stored
    // by file name, not by content.
    OxBasicCamera::save(file);
    file->writeStringSection(SectionCameraName, d->cameraName);
    file->writeStringSection(SectionDefinitionFile, d->definitionFile);
    d->shaders.write(file, SectionShaders);
    file->writeStringSection(SectionRenderTimeFile, d->renderTimeFile);
}

bool OxShaderCamera::loadSection(OxInFile* file, short id)
{
    // The string sections are tried first, then the shader list; an id that neither takes goes to
    // the base class. The strings are filled in directly, so loading a definition file name does
    // not run the script.
    if (OxStringSections::read(file, id,
                               {{SectionCameraName, &d->cameraName},
                                {SectionDefinitionFile, &d->definitionFile},
                                {SectionRenderTimeFile, &d->renderTimeFile}}) ||
        d->shaders.readSection(file, id, SectionShaders, getName()))
        return true;
    return OxBasicCamera::loadSection(file, id);
}

void OxShaderCamera::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionShaders) {
        OxBasicCamera::setPointer(file, id, index, object);
        return;
    }
    // Index 0 tells the list that the first of the loaded shaders has arrived.
    d->shaders.adoptLoaded(object, index == 0);
}

void OxShaderCamera::postLoadFile(OxInFile* file)
{
    // No definition run has made the connections during loading, so they are made here.
    makeConnections();
    OxBasicCamera::postLoadFile(file);
}

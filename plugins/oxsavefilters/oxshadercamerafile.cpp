// How a shader camera is stored in and restored from scene files.
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshadercamera.h"
#include "oxshadercameraprivate.h"

void OxShaderCamera::save(OxOutFile* file)
{
    OxBasicCamera::save(file);
    file->writeStringSection(SectionCameraName, d->cameraName);
    file->writeStringSection(SectionDefinitionFile, d->definitionFile);
    d->shaders.write(file, SectionShaders);
    file->writeStringSection(SectionRenderTimeFile, d->renderTimeFile);
}

bool OxShaderCamera::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionCameraName:
        d->cameraName = file->readString();
        return true;
    case SectionDefinitionFile:
        d->definitionFile = file->readString();
        return true;
    case SectionRenderTimeFile:
        d->renderTimeFile = file->readString();
        return true;
    case SectionShaders:
        d->shaders.read(file, getName());
        return true;
    default:
        return OxBasicCamera::loadSection(file, id);
    }
}

void OxShaderCamera::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionShaders) {
        OxBasicCamera::setPointer(file, id, index, object);
        return;
    }
    d->shaders.adoptLoaded(object, index == 0);
}

void OxShaderCamera::postLoadFile(OxInFile* file)
{
    makeConnections();
    OxBasicCamera::postLoadFile(file);
}

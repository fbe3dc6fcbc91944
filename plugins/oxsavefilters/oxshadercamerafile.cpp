// How a shader camera is stored in and restored from scene files.
#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxreaderror.h"
#include "oxshadercamera.h"
#include "oxshadercameraprivate.h"
#include "oxshaderwarning.h"

void OxShaderCamera::save(OxOutFile* file)
{
    OxBasicCamera::save(file);
    file->writeStringSection(SectionCameraName, d->cameraName);
    file->writeStringSection(SectionDefinitionFile, d->definitionFile);
    file->startSection(SectionShaders);
    file->writeInt(d->shaders.getNum());
    for (int i = 0; i < d->shaders.getNum(); ++i)
        file->writePointer(d->shaders[i].get(), 0);
    file->endSection();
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
    case SectionShaders: {
        d->shaders.removeAll();
        // Reads stop at the section's end, so a count larger than the
        // references stored fails the load instead of running past them; a
        // negative one reads none.
        const int count = file->readInt();
        for (int i = 0; i < count; ++i)
            if (file->readPointer() != 0)
                throw OxReadError(QStringLiteral("The shader list of %1 is cut short").arg(getName()));
        return true;
    }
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
    auto* shader = OxAssertCast<OxRSLShader>(object);
    if (index != 0 || !shader || indexOfShader(shader) >= 0) {
        oxShaderWarning(QStringLiteral("A missing or repeated shader is ignored in OxShaderCamera::setPointer()"));
        return;
    }
    d->shaders.add(OxTSharedPointer<OxRSLShader>(shader));
}

void OxShaderCamera::postLoadFile(OxInFile* file)
{
    makeConnections();
    OxBasicCamera::postLoadFile(file);
}

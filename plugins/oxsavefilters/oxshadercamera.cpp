/*
 * Sets up a shader camera and holds its name, script files and shader list in the private struct.
 * A new definition file is checked, stored and then run as a script on the camera; afterwards the
 * camera's properties are connected so that a changed value emits drawnDataChanged(). The shader
 * methods pass straight through to the shared list class.
 */
#include "oxshadercamera.h"
#include "oxshadercameraprivate.h"

#include "oxproperty.h"
#include "oxsettings.h"
#include "oxshaderavatar.h"
#include "oxshadersupportscript.h"
#include "oxshaderwarning.h"
#include "oxundostacklock.h"

#include <QApplication>
#include <QStyle>

namespace {

const int shaderCameraType = 8;

} // namespace

OxShaderCamera::OxShaderCamera() : OxBasicCamera(Perspective, false), d(std::make_unique<Private>())
{
    d->avatar = OxShaderAvatar::find("RSLCameraAvatar");
    // Held until the constructor returns, so it covers both setters below.
    const OxUndoStackLock lock;
    setType(shaderCameraType);
    setEndPoint(OxVec3(0.0f, 0.0f, -1.0f), false);
}

// The delegated constructor has finished before the script runs, so the script meets a camera with
// its type and end point set.
OxShaderCamera::OxShaderCamera(const QString& definitionFile) : OxShaderCamera()
{
    const OxUndoStackLock lock;
    setDefinitionFile(definitionFile, false, true);
}

OxShaderCamera::~OxShaderCamera() = default;

void OxShaderCamera::setCameraName(QString name)
{
    if (name.isEmpty()) {
        oxShaderWarning(QStringLiteral("Empty name passed to OxShaderCamera::setCameraName()"));
        return;
    }
    d->cameraName = name;
}

QString OxShaderCamera::getCameraName() const
{
    return d->cameraName;
}

void OxShaderCamera::setDefinitionFile(QString definitionFile, bool doOverride, bool runScript)
{
    // A refused file leaves the stored name as it was and runs nothing.
    if (!OxShaderSupportScript::acceptsDefinitionFile(definitionFile, d->definitionFile, doOverride, "Camera", "OxShaderCamera"))
        return;
    // Stored before the run, so a script that calls getDefinitionFile() gets the new name.
    d->definitionFile = definitionFile;
    if (runScript)
        runDefinition(definitionFile);
}

void OxShaderCamera::runDefinition(const QString& file)
{
    OxShaderSupportScript::runDefinition(this, QStringLiteral("Camera"), file, "OxShaderCamera");
    // Follows the script because the loop reaches just the properties that exist at that moment.
    makeConnections();
}

void OxShaderCamera::makeConnections()
{
    // This runs after a definition script and again after a load; without UniqueConnection one
    // change would then emit the signal several times.
    for (OxProperty* property : propertyList())
        connect(property, &OxProperty::currentValueChanged, this, &OxShaderCamera::drawnDataChanged, Qt::UniqueConnection);
}

QString OxShaderCamera::getDefinitionFile() const
{
    return d->definitionFile;
}

bool OxShaderCamera::setRenderTimeFile(QString renderTimeFile)
{
    if (!OxShaderSupportScript::acceptsRenderTimeFile(renderTimeFile, "OxShaderCamera"))
        return false;
    d->renderTimeFile = renderTimeFile;
    return true;
}

QString OxShaderCamera::getRenderTimeFile() const
{
    return d->renderTimeFile;
}

OxElement* OxShaderCamera::setAttributes(const OxSettings* settings)
{
    // Goes ahead of the base class, so what the script sets up exists when the base reads the
    // settings.
    setDefinitionFile(settings->getStringValue(QStringLiteral("DefinitionFile")), false, true);
    return OxBasicCamera::setAttributes(settings);
}

void OxShaderCamera::getAttributes(OxSettings* settings)
{
    settings->setStringValue(QStringLiteral("DefinitionFile"), d->definitionFile);
    OxBasicCamera::getAttributes(settings);
}

bool OxShaderCamera::addShader(OxRSLShader* shader)
{
    return d->shaders.add(shader, this);
}

int OxShaderCamera::getNumShaders() const
{
    return d->shaders.count();
}

OxRSLShader* OxShaderCamera::getShader(int index) const
{
    return d->shaders.at(index);
}

bool OxShaderCamera::removeShader(OxRSLShader* shader)
{
    return d->shaders.remove(shader);
}

QPixmap OxShaderCamera::getIcon() const
{
    return QApplication::style()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 0x23));
}

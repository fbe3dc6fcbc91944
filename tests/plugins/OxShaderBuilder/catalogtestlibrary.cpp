/*
 * Supplies test fixtures: a small tree of shader definition files on disk, materials in the scene,
 * scripted answers to modal dialogs, and a recorder that turns apply calls into comparable text
 * lines. The library functions all work below one Shaders/Src folder, so removing that folder
 * resets them. RecordingCalls and ModalScript change program-wide state in their constructors and
 * set it again in their destructors, so each must be alive before the action under test starts and
 * until it ends.
 */
#include "catalogtestlibrary.h"

#include "oxdefaultmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshape.h"
#include "shaderbuilderpaths.h"
#include "vddisplacementdef.h"
#include "vdimagerdef.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"
#include "vdshaderdef.h"
#include "vdvolumedef.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace catalogtest {

QString sourcePath(const QString& relative)
{
    return getShaderBuilderDataPath() + QStringLiteral("/Shaders/Src/") + relative;
}

void clearLibrary()
{
    // The Src folder itself goes as well as its contents, so anything written later has to create
    // its path again, as writeDefinition does.
    QDir(getShaderBuilderDataPath() + QStringLiteral("/Shaders/Src")).removeRecursively();
}

std::unique_ptr<VDShaderDef> newDefinition(int type, const QString& name, const QString& file)
{
    switch (type) {
    case VDShaderDef::Surface:
        return std::make_unique<VDMaterialDef>(name, name, file);
    case VDShaderDef::Light:
        return std::make_unique<VDLightDef>(name, name, file);
    case VDShaderDef::Displacement:
        return std::make_unique<VDDisplacementDef>(name, name, file);
    case VDShaderDef::Volume:
        return std::make_unique<VDVolumeDef>(name, name, file);
    // Every value that is not one of the four cases above yields an imager, so an unknown type is
    // not reported.
    default:
        return std::make_unique<VDImagerDef>(name, name, file);
    }
}

void writeDefinition(const QString& file, int type, int lightType)
{
    // QFile creates the file but not its folders, so missing parents such as Surface/Metals are
    // made first.
    QDir().mkpath(QFileInfo(file).path());
    // Only the last suffix is cut off: "Surface/Metals/Chrome.oxs" gives "Chrome", which
    // newDefinition passes for both of its name arguments.
    const QString name = QFileInfo(file).completeBaseName();
    std::unique_ptr<VDShaderDef> definition = newDefinition(type, name, file);
    definition->lightType = lightType;
    definition->createDefaultBlocks();
    QFile out(file);
    // A failed ASSERT leaves just this function, so a caller such as writeTestLibrary goes on with
    // its next file. The macro also requires the function to return void.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    ASSERT_TRUE(definition->writeTo(&out));
}

void writeTestLibrary()
{
    clearLibrary();
    writeDefinition(sourcePath(QStringLiteral("Surface/Plastic.oxs")), VDShaderDef::Surface);
    writeDefinition(sourcePath(QStringLiteral("Surface/Metals/Chrome.oxs")), VDShaderDef::Surface);
    writeDefinition(sourcePath(QStringLiteral("Surface/.hidden/Ghost.oxs")), VDShaderDef::Surface);
    writeDefinition(sourcePath(QStringLiteral("Light/Lamps/Bulb.oxs")), VDShaderDef::Light, 2);
    // Opened directly, without mkpath, which works because writing Chrome has already created the
    // Metals folder.
    QFile broken(sourcePath(QStringLiteral("Surface/Metals/Broken.oxs")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a definition");
}

VDShaderDef* findCaption(VDShaderDef* folder, const QString& caption)
{
    // The folder itself is tested before its children, depth first, so with duplicate captions the
    // first in that order wins. The folder must not be null, while its child list may be.
    if (folder->caption == caption)
        return folder;
    if (folder->children)
        for (VDShaderDef* child : *folder->children)
            if (VDShaderDef* found = findCaption(child, caption))
                return found;
    return nullptr;
}

OxMaterial* addSurface(const QString& name, bool selected)
{
    auto* material = new OxDefaultMaterial(name);
    auto* shape = new OxShape(QStringLiteral("shape"));
    shape->addMaterial(material);
    auto* object = new OxObject(QStringLiteral("object"));
    object->addShape(shape);
    auto* node = new OxNode(name + QStringLiteral(" node"));
    node->setObject(object);
    oxScene->addNode(node);
    // Selection is set last, when the material already hangs on a node in the scene.
    material->select(selected);
    return material;
}

ModalScript::ModalScript(QList<std::function<void(QWidget*)>> steps)
    : m_steps(std::move(steps)), m_unattended(OxQuestions::isUnattended())
{
    // The previous setting was saved in the initializer list, before this line overwrites it, so
    // the destructor can put it back.
    OxQuestions::setUnattended(false);
    // The timeouts are delivered by the event loop a modal dialog runs, so the script has to exist
    // before the blocking call. The timer is a member, so the captured this cannot outlive the
    // script.
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // A window that stays open over several ticks uses up one step only. With two steps, the
        // first dialog gets the first, the next dialog the second, and a third is left unanswered
        // because the list is empty.
        if (!modal || modal == m_last || m_steps.isEmpty())
            return;
        // Held in a QPointer, this turns null when the window is destroyed, so a later dialog at
        // the same address still counts as new.
        m_last = modal;
        m_steps.takeFirst()(modal);
    });
    m_timer.start(20);
}

ModalScript::~ModalScript()
{
    OxQuestions::setUnattended(m_unattended);
}

std::function<void(QWidget*)> typeAndAccept(const QString& text)
{
    // The text is captured by value because the step runs long after this function has returned.
    // The window must be a QDialog and contain a QLineEdit, as neither is checked.
    return [text](QWidget* dialog) {
        dialog->findChild<QLineEdit*>()->setText(text);
        static_cast<QDialog*>(dialog)->accept();
    };
}

void acceptModal(QWidget* modal)
{
    static_cast<QDialog*>(modal)->accept();
}

void rejectModal(QWidget* modal)
{
    static_cast<QDialog*>(modal)->reject();
}

namespace {
QString nameOf(const VDShaderDef* definition)
{
    return definition ? definition->getName() : QStringLiteral("none");
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

RecordingCalls::RecordingCalls()
{
    ShaderApplyCalls::install(this);
}

RecordingCalls::~RecordingCalls()
{
    // Installs null and not a previous receiver, so the lifetimes of two recorders must not
    // overlap.
    ShaderApplyCalls::install(nullptr);
}

bool RecordingCalls::compile(VDShaderDef&, const TUserBlockList&, QString& log)
{
    ++compiles;
    // The log is written on failure only; on success it keeps whatever the caller had in it.
    if (!compilesSucceed)
        log = QStringLiteral(" no compiler");
    return compilesSucceed;
}

void RecordingCalls::applySurface(const QList<OxMaterial*>& materials, VDShaderDef* definition, bool isolate, int kind,
                                  const TUserBlockList&, int slot, bool reset)
{
    QStringList names;
    for (const OxMaterial* material : materials)
        names << material->getName();
    // Two materials A and B with a null definition could read "surface A,B none isolate=false
    // kind=0 slot=1 reset=true". The first arg call fills %1 to %3 together, and each later one
    // fills the lowest marker left.
    calls << QStringLiteral("surface %1 %2 isolate=%3 kind=%4 slot=%5 reset=%6")
                 .arg(names.join(QLatin1Char(',')), nameOf(definition), flag(isolate))
                 .arg(kind)
                 .arg(slot)
                 .arg(flag(reset));
}

void RecordingCalls::applyLight(VDShaderDef* definition, const TUserBlockList&, bool replace)
{
    calls << QStringLiteral("light %1 replace=%2").arg(nameOf(definition), flag(replace));
}

void RecordingCalls::resetLight()
{
    calls << QStringLiteral("reset light");
}

void RecordingCalls::applyCamera(VDShaderDef* definition, const TUserBlockList&, bool create, bool currentCamera)
{
    calls << QStringLiteral("camera %1 create=%2 current=%3").arg(nameOf(definition), flag(create), flag(currentCamera));
}

void RecordingCalls::resetCamera(int type, bool currentCamera, int slot)
{
    calls << QStringLiteral("reset camera type=%1 current=%2 slot=%3").arg(type).arg(flag(currentCamera)).arg(slot);
}

void RecordingCalls::applyVolume(const QString& cameraName, VDShaderDef* definition, const TUserBlockList&, int slot, bool create,
                                 bool currentCamera)
{
    // The quotes keep an empty camera name visible in the line, as ''.
    calls << QStringLiteral("volume '%1' %2 slot=%3 create=%4 current=%5")
                 .arg(cameraName, nameOf(definition))
                 .arg(slot)
                 .arg(flag(create), flag(currentCamera));
}

void RecordingCalls::askResetVolume(bool currentCamera)
{
    calls << QStringLiteral("ask reset volume current=%1").arg(flag(currentCamera));
}

QStringList RecordingCalls::take()
{
    QStringList taken;
    // Swapping with an empty list returns the lines and clears the record in one step, so the next
    // take holds later calls only.
    taken.swap(calls);
    return taken;
}

} // namespace catalogtest

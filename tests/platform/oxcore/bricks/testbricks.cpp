/*
 * Small bricks and a node that give the brick tests known parameters, shader code and file
 * sections. Constructors declare the parameters, and the shader methods write code around the
 * variable names that getVarName finds for them. The surface brick and the node also save and load
 * members of their own, where pointers arrive later through setPointer. registerTestBricks has to
 * run before text or files can create these classes by name.
 */
#include "testbricks.h"

#include "oxapp.h"
#include "oxassertcast.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxproperty.h"
#include "oxpropertyparam.h"
#include "oxreaderror.h"
#include "oxscene.h"
#include "oxshaderstring.h"
#include "oxtclassfactory.h"
#include "oxundostacklock.h"

// Shared by all surface bricks, so a test that turns it on has to turn it off again.
bool OxTestSurfaceBrick::s_saveWrongMember = false;
// Grows with each load and is never emptied here, so a test has to clear it before it counts
// entries.
QList<bool> OxTestSurfaceBrick::s_loadingSeen;

OxTestSurfaceBrick::OxTestSurfaceBrick()
{
    OxUndoStackLock lock;
    // The parameter is remembered because save writes a pointer to it.
    m_color = addColorParameter(QString(), QStringLiteral("color"), QStringLiteral("Color"), QStringLiteral("color"),
                                QColor(255, 128, 0), QStringLiteral("image"));
    addDefaultInParameter(OxBrickParam::Color, QStringLiteral("opacity"), QStringLiteral("Opacity"), QStringLiteral("Os"));
    addFloatParameter(QString(), QStringLiteral("gain"), QStringLiteral("Gain"), QStringLiteral("gain"), 1, 1);
    addStringParameter(QString(), QStringLiteral("note"), QStringLiteral("Note"), QStringLiteral("note"), QString());
}

OxShaderString* OxTestSurfaceBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The texture lookup and the printf run only when their strings are not empty. The "%s" is
    // left alone by arg, which replaces only a percent sign followed by digits, and passing all
    // names in one call keeps a name from being expanded again.
    return new OxShaderString(QStringLiteral("\tCi = %1 * %2;\n\tif (%3 != \"\") {\n\t\tCi *= color texture(%3, s, t);\n\t}\n"
                                             "\tif (%4 != \"\") {\n\t\tprintf(\"%s\\n\", %4);\n\t}\n\tOi = %5;\n\tCi *= Oi;")
                                  .arg(var("color"), var("gain"), var("image"), var("note"), var("opacity")));
}

void OxTestSurfaceBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    // The base class applies its settings first; the brick's name is then added as an attribute.
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    set->setStringAttrib(QStringLiteral("user"), QStringLiteral("surfacename"), getName());
}

void OxTestSurfaceBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    file->startSection(SectionMembers);
    // With the switch on, the gain property is written where loading expects a parameter, so the
    // cast in setPointer meets an object of the wrong type.
    file->writePointer(s_saveWrongMember ? static_cast<OxBase*>(findProperty(QStringLiteral("gain"))) : m_color, 0);
    file->endSection();
}

// Takes only the section that save adds; other ids belong to the base class, which has to see them
// or its own data would be lost.
bool OxTestSurfaceBrick::loadSection(OxInFile* file, short id)
{
    if (id != SectionMembers)
        return OxShaderBrick::loadSection(file, id);
    // Noted once when the section is read and once per pointer set, so a test can see the scene's
    // loading state at both moments. The null check covers a load without a scene.
    s_loadingSeen << (oxScene && oxScene->isLoading());
    file->readPointers();
    return true;
}

void OxTestSurfaceBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionMembers) {
        OxShaderBrick::setPointer(file, id, index, object);
        return;
    }
    s_loadingSeen << (oxScene && oxScene->isLoading());
    if (index == 0)
        m_color = OxAssertCast<OxPropertyParam>(object);
}

OxTestMultiplyBrick::OxTestMultiplyBrick()
{
    OxUndoStackLock lock;
    // The order of these calls fixes the indices 0 for out, 1 for factor and 2 for value, which
    // the tests use to make links.
    addOutParameter(OxBrickParam::Float, QStringLiteral("out"), QStringLiteral("Out"), false);
    addFloatParameter(QString(), QStringLiteral("factor"), QStringLiteral("Factor"), QStringLiteral("factor"), 0.5f, 0.5f, 0, 1,
                      true)
        ->setVarying(false);
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("value"), QStringLiteral("Value"), QStringLiteral("s"));
}

// The class has one token, at index 0; its name must match the variable in the shader code and the
// one set in setBrickRenderSettings.
QString OxTestMultiplyBrick::getClassTokenName(int index) const
{
    return index == 0 ? QStringLiteral("testscale") : QString();
}

int OxTestMultiplyBrick::getClassTokenType(int index) const
{
    Q_UNUSED(index)
    return OxBrickParam::Float;
}

QString OxTestMultiplyBrick::getClassTokenDefaultValue(int index) const
{
    return index == 0 ? QStringLiteral("1") : QString();
}

OxShaderString* OxTestMultiplyBrick::getBrickClassShaderCode() const
{
    // With factor 0.5, value 3 and scale 2 the result is 3; with the token's default scale of 1 it
    // would be 1.5.
    return new OxShaderString(
        QStringLiteral("float oxtestmultiply(float a, b; uniform float scale)\n{\n\treturn a * b * scale;\n}\n"));
}

OxShaderString* OxTestMultiplyBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The token is written by its plain name and not looked up through getVarName, as it belongs
    // to the class and not to one brick's parameters.
    return new OxShaderString(
        QStringLiteral("\t%1 = oxtestmultiply(%2, %3, testscale);").arg(var("out"), var("factor"), var("value")));
}

void OxTestMultiplyBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    // Differs from the default "1", so a test can tell a value that was set from one that was
    // merely declared.
    set->setFloatToken(QStringLiteral("testscale"), 2);
}

OxTestLightBrick::OxTestLightBrick()
{
    OxUndoStackLock lock;
    addFloatParameter(QString(), QStringLiteral("intensity"), QStringLiteral("Intensity"), QStringLiteral("intensity"), 1, 1);
    addColorParameter(QString(), QStringLiteral("lightcolor"), QStringLiteral("Color"), QStringLiteral("lightcolor"), Qt::white);
    // This is index 2, the input that the tests feed from a multiply brick.
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("scale"), QStringLiteral("Scale"), QStringLiteral("1"));
    addOutParameter(OxBrickParam::Float, QStringLiteral("__lightlevel"), QStringLiteral("Level"), true);
}

QString OxTestLightBrick::getClassTokenName(int index) const
{
    return index == 0 ? QStringLiteral("oxlightgain") : QString();
}

int OxTestLightBrick::getClassTokenType(int index) const
{
    Q_UNUSED(index)
    return OxBrickParam::Float;
}

QString OxTestLightBrick::getClassTokenDefaultValue(int index) const
{
    return index == 0 ? QStringLiteral("1") : QString();
}

OxShaderString* OxTestLightBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The level leaves out colour and gain: intensity 2.5 and scale 2 give 5, whatever the light's
    // colour.
    return new OxShaderString(QStringLiteral("\tilluminate(point \"shader\" (0, 0, 0)) {\n\t\tCl = %1 * %2 * %3 * oxlightgain;"
                                             "\n\t\t%4 = %1 * %3;\n\t}")
                                  .arg(var("intensity"), var("lightcolor"), var("scale"), var("__lightlevel")));
}

OxTestImagerBrick::OxTestImagerBrick()
{
    OxUndoStackLock lock;
    addFloatParameter(QString(), QStringLiteral("gain"), QStringLiteral("Gain"), QStringLiteral("gain"), 0.5f, 0.5f);
}

OxShaderString* OxTestImagerBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // At the default gain of 0.5 a pixel of 0.8 becomes 0.4.
    return new OxShaderString(
        QStringLiteral("\tCi = Ci * %1;").arg(getVarName(QStringLiteral("gain"), varCallNames, varArgNames)));
}

OxTestScopedBrick::OxTestScopedBrick()
{
    OxUndoStackLock lock;
    addOutParameter(OxBrickParam::Color, QStringLiteral("out"), QStringLiteral("Out"), false);
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("base"), QStringLiteral("Base"), QStringLiteral("0"));
    // The scope number says which piece of getScopedShaderCodeCall uses the input; inputs without
    // one serve the opening call.
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("inner"), QStringLiteral("Inner"), QStringLiteral("1"))
        ->setScope(0);
    addDefaultInParameter(OxBrickParam::Color, QStringLiteral("light"), QStringLiteral("Light"), QStringLiteral("Cl"))
        ->setScope(1);
    addOutParameter(OxBrickParam::Float, QStringLiteral("__testmask"), QStringLiteral("Mask"), true);
    // L, like Cl above, has a value only inside the illuminance block, so it is offered in scope 1
    // alone.
    addScopedParam(OxBrickParam::Vector, QStringLiteral("L"), 1);
}

OxShaderString* OxTestScopedBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // Leaves the brace of the if open. The code for scope 0 closes it and opens the illuminance
    // block, which scope 1 closes, so the three pieces balance only when written in that order.
    return new OxShaderString(QStringLiteral("\t%1 = %2;\n\tif (%2 >= 0) {").arg(var("out"), var("base")));
}

OxShaderString* OxTestScopedBrick::getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                           int scope) const
{
    auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // With base 2 and inner 3, out goes from 2 to 6 and the mask becomes 3; scope 1 then adds the
    // colour of each light to the 6.
    if (scope == 0)
        return new OxShaderString(QStringLiteral("\t%1 *= %2;\n\t%3 = %2;\n\t}\n\tilluminance(P, Nf, PI/2) {")
                                      .arg(var("out"), var("inner"), var("__testmask")));
    if (scope == 1)
        return new OxShaderString(QStringLiteral("\t%1 += %2;\n\t}").arg(var("out"), var("light")));
    return new OxShaderString();
}

OxTestBrickNode::OxTestBrickNode(const QString& name) : OxNode(name) {}

void OxTestBrickNode::addBrick(OxShaderBrick* brick)
{
    // As a child of the node the brick is deleted with it; the list keeps the order for saving.
    brick->setParent(this);
    m_bricks.append(brick);
}

void OxTestBrickNode::save(OxOutFile* file)
{
    OxNode::save(file);
    file->startSection(SectionBricks);
    // Bricks are written as whole objects, while the root below is just a pointer to one of them.
    for (OxShaderBrick* brick : qAsConst(m_bricks))
        file->writeObject(brick);
    file->endSection();
    file->writePointerSection(SectionRoot, m_root, 0);
}

bool OxTestBrickNode::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionBricks:
        // The number of bricks is not stored, so reading goes on to the end of the section.
        while (!file->atSectionEnd()) {
            OxBase* loaded = file->readObject();
            auto* brick = qobject_cast<OxShaderBrick*>(loaded);
            if (!brick) {
                // Nothing owns the object yet, so it has to be deleted before the throw or it
                // would leak. Deleting null is harmless if nothing was read.
                delete loaded;
                throw OxReadError(QStringLiteral("not a brick"));
            }
            addBrick(brick);
        }
        return true;
    case SectionRoot:
        // Only asks for the pointer; m_root is filled when setPointer is called with this
        // section's id.
        file->readPointer();
        return true;
    default:
        return OxNode::loadSection(file, id);
    }
}

void OxTestBrickNode::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionRoot)
        m_root = OxAssertCast<OxShaderBrick>(object);
    else
        OxNode::setPointer(file, id, index, object);
}

namespace oxtest {
void registerTestBricks()
{
    // Static locals are built on the first call and live until the program ends, so the pointers
    // given to the application stay valid. Later calls pass the same six factories again. Each
    // class needs an id of its own.
    static OxTClassFactory<OxTestSurfaceBrick> surface(OxGUID::fromLegacyClassID(0x4E56F001u));
    static OxTClassFactory<OxTestMultiplyBrick> multiply(OxGUID::fromLegacyClassID(0x4E56F002u));
    static OxTClassFactory<OxTestScopedBrick> scoped(OxGUID::fromLegacyClassID(0x4E56F003u));
    static OxTClassFactory<OxTestBrickNode> node(OxGUID::fromLegacyClassID(0x4E56F004u));
    static OxTClassFactory<OxTestLightBrick> light(OxGUID::fromLegacyClassID(0x4E56F005u));
    static OxTClassFactory<OxTestImagerBrick> imager(OxGUID::fromLegacyClassID(0x4E56F006u));
    for (OxClassFactory* factory : std::initializer_list<OxClassFactory*>{&surface, &multiply, &scoped, &node, &light, &imager})
        oxApp->registerClassFactory(factory);
}
} // namespace oxtest

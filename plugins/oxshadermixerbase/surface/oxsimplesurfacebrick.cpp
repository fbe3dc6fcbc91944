#include "oxsimplesurfacebrick.h"

#include "oxassertcast.h"
#include "oxboolproperty.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxdefaultinparam.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxpropertyparam.h"
#include "oxrenderer.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

#include <QPointer>

namespace {

// Above this in every component an unlinked opacity counts as opaque, so
// camera rays may skip the shader.
constexpr float kOpaque = 0.99f;

const QString kColor = QStringLiteral("c_in");
const QString kOpacity = QStringLiteral("o_in");
const QString kAcceptShadows = QStringLiteral("acceptShadows");
const QString kNoShadows = QStringLiteral("__noshadows");

OxBoolProperty* addPassToggle(OxShaderBrick* brick, const QString& name, const QString& label)
{
    auto* toggle = new OxBoolProperty(name, true, false, true);
    toggle->setDefaultValue(1);
    toggle->setLabel(label);
    brick->addProperty(toggle);
    return toggle;
}

OxProperty* paramProperty(const OxShaderBrick* brick, const QString& argName)
{
    const auto* param = qobject_cast<const OxPropertyParam*>(brick->findParameterByArg(argName));
    return param ? param->getParamProperty() : nullptr;
}

void colorComponents(const OxProperty* property, float rgb[3])
{
    const auto* color = qobject_cast<const OxColorProperty*>(property);
    const QColor value = color ? color->getColorValue() : QColor(Qt::white);
    rgb[0] = float(value.redF());
    rgb[1] = float(value.greenF());
    rgb[2] = float(value.blueF());
}

void setAttribute(OxRenderer* renderer, const char* group, const char* declaration, int value)
{
    renderer->DiAttribute(oxDiToken(group), oxDiToken(declaration), &value, nullptr);
}

void setAttribute(OxRenderer* renderer, const char* group, const char* declaration, const char* value)
{
    renderer->DiAttribute(oxDiToken(group), oxDiToken(declaration), &value, nullptr);
}

} // namespace

struct OxSimpleSurfaceBrick::Members {
    QPointer<OxBoolProperty> beautyPassActive;
    QPointer<OxBoolProperty> shadowPassActive;
};

OxSimpleSurfaceBrick::OxSimpleSurfaceBrick() : m_members(std::make_unique<Members>())
{
    OxUndoStackLock lock;
    m_members->shadowPassActive = addPassToggle(this, QStringLiteral("shadowPassActive"), tr("Shadow Pass"));
    m_members->beautyPassActive = addPassToggle(this, QStringLiteral("beautyPassActive"), tr("Beauty Pass"));
    addColorParameter(QStringLiteral(""), kColor, tr("Color"), QStringLiteral("Color"), QColor(255, 255, 255, 255));
    addColorParameter(QStringLiteral(""), kOpacity, tr("Opacity"), QStringLiteral("opac"), QColor(255, 255, 255, 255));
    // Only the render settings read it: it never reaches the shader.
    OxPropertyParam* acceptShadows =
        addBoolParameter(QString(), kAcceptShadows, tr("Accept Shadows"), QStringLiteral("Accept Shadows"), true, true);
    acceptShadows->setIsShaderVariable(false);
    acceptShadows->setVarying(false);
    acceptShadows->getParamProperty()->setHidden(true);
    // Bricks that only add render settings link here; it adds no code.
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("rootSettings"), tr("Root Settings"), QStringLiteral("0"))
        ->setIsCodeInput(false);
}

OxSimpleSurfaceBrick::~OxSimpleSurfaceBrick() = default;

bool OxSimpleSurfaceBrick::loadSection(OxInFile* file, short id)
{
    if (id != SectionMembers)
        return OxShaderBrick::loadSection(file, id);
    while (file->readPointer() == 0) {
    }
    return true;
}

void OxSimpleSurfaceBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionMembers) {
        OxShaderBrick::setPointer(file, id, index, object);
        return;
    }
    if (index == 0)
        m_members->beautyPassActive = OxAssertCast<OxBoolProperty>(object);
    else if (index == 1)
        m_members->shadowPassActive = OxAssertCast<OxBoolProperty>(object);
}

void OxSimpleSurfaceBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    file->startSection(SectionMembers);
    file->writePointer(m_members->beautyPassActive, 0);
    file->writePointer(m_members->shadowPassActive, 1);
    file->endSection();
}

int OxSimpleSurfaceBrick::type() const
{
    return OxBrickSet::Surface;
}

bool OxSimpleSurfaceBrick::isActiveInShadowPass() const
{
    return m_members->shadowPassActive && m_members->shadowPassActive->getBoolValue();
}

bool OxSimpleSurfaceBrick::isActiveInBeautyPass() const
{
    return m_members->beautyPassActive && m_members->beautyPassActive->getBoolValue();
}

QString OxSimpleSurfaceBrick::getPreferredName() const
{
    return QStringLiteral("Surface");
}

QString OxSimpleSurfaceBrick::getClassTokenName(int index) const
{
    return index == 0 ? kNoShadows : QString();
}

int OxSimpleSurfaceBrick::getClassTokenType(int index) const
{
    Q_UNUSED(index)
    return OxBrickParam::Float;
}

QString OxSimpleSurfaceBrick::getClassTokenDefaultValue(int index) const
{
    return index == 0 ? QStringLiteral("0") : QString();
}

void OxSimpleSurfaceBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    if (!set || !renderer)
        return;
    float color[3];
    float opacity[3];
    colorComponents(paramProperty(this, kColor), color);
    colorComponents(paramProperty(this, kOpacity), opacity);
    renderer->DiColor(color);
    renderer->DiOpacity(opacity);

    // Without a node being rendered there is no shadow casting to follow.
    if (const OxNode* node = renderer->getCurrentNode()) {
        if (node->castsShadow()) {
            setAttribute(renderer, "visibility", "integer transmission", 1);
            const OxBrickParam* opacityParam = findParameterByArg(kOpacity);
            if (opacityParam && opacityParam->getNumConnections() > 0) {
                setAttribute(renderer, "shade", "string transmissionhitmode", "shader");
                setAttribute(renderer, "shade", "string diffusehitmode", "shader");
            } else {
                setAttribute(renderer, "shade", "string transmissionhitmode", "primitive");
                setAttribute(renderer, "shade", "string diffusehitmode", "primitive");
                if (opacity[0] > kOpaque && opacity[1] > kOpaque && opacity[2] > kOpaque)
                    setAttribute(renderer, "shade", "string camerahitmode", "primitive");
            }
        } else {
            setAttribute(renderer, "visibility", "integer transmission", 0);
        }
    }
    if (!set->isShadowPass()) {
        setAttribute(renderer, "visibility", "integer diffuse", 1);
        setAttribute(renderer, "visibility", "integer specular", 1);
        setAttribute(renderer, "visibility", "integer photon", 1);
    }
    const auto* acceptShadows = qobject_cast<const OxBoolProperty*>(paramProperty(this, kAcceptShadows));
    set->setFloatToken(kNoShadows, acceptShadows && !acceptShadows->getBoolValue() ? 1.0f : 0.0f);
}

OxShaderString* OxSimpleSurfaceBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const QString color = getVarName(kColor, varCallNames, varArgNames);
    const QString opacity = getVarName(kOpacity, varCallNames, varArgNames);
    return new OxShaderString(QStringLiteral("Oi = %1;\nCi = %2;\n").arg(opacity, color));
}

/*
 * Computes a highlight with one of three models and writes it as a single shader line. The model
 * is a property and not a shader parameter: it is read while the code is generated and decides
 * which function is called. A change of model therefore has to invalidate the built shader, and
 * watchModel sets up that link.
 */
#include "oxspecularbrick.h"

#include "oxassertcast.h"
#include "oxbrickparam.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxSpecularBrick::OxSpecularBrick() : OxDescribedBrick({"Specular", "Lighting/"})
{
    OxUndoStackLock lock;
    // Drops the links from a replaced selector to this brick before watching the current one;
    // otherwise the old selector could still invalidate the shader. The comparison keeps a
    // selector that has not changed connected.
    addMemberPointers(SectionMembers, {m_modelSelector}, [this](short, OxBase* previous) {
        if (previous && previous != m_modelSelector)
            disconnect(previous, nullptr, this, nullptr);
        watchModel();
    });
    m_modelSelector = new OxEnumProperty(QStringLiteral("specModelProperty"), false, false);
    m_modelSelector->addItem(QStringLiteral("3Delight"));
    m_modelSelector->addItem(QStringLiteral("Blinn"));
    m_modelSelector->addItem(QStringLiteral("Phong"));
    // Only the default: the current value stays the property's first one.
    m_modelSelector->setDefaultValue(Blinn);
    m_modelSelector->setLabel(tr("Specular Model"));
    addProperty(m_modelSelector);
    const QString noPath = QStringLiteral("");
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("vecNf"), tr("Nf"), QStringLiteral("Nf"));
    addDefaultInParameter(OxBrickParam::Vector, QStringLiteral("vecIn"), tr("In"), QStringLiteral("In"));
    addColorParameter(noPath, QStringLiteral("color"), tr("Color"), QStringLiteral("color"), QColor(255, 255, 255, 255));
    addFloatParameter(noPath, QStringLiteral("roughness"), tr("Roughness"), QStringLiteral("roughness"), 0.1f, 0.1f);
    watchModel();
    addOutParameter(OxBrickParam::Color, QStringLiteral("specular"), tr("Specular Color"), false);
}

OxShaderString* OxSpecularBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    QString function = QStringLiteral("specular");
    QString codeTemplate = QStringLiteral("%1=%2(%3,-%4,%5) * %6 ;");
    // A missing selector counts as the renderer's own model, which keeps the specular() call
    // chosen above.
    switch (m_modelSelector ? m_modelSelector->getValue() : int(RendererModel)) {
    case Blinn:
        function = QStringLiteral("specularstd");
        break;
    case Phong:
        // The roughness becomes the Phong exponent.
        function = QStringLiteral("phong");
        // A roughness of 0.1 gives an exponent of 10 and 0.05 gives 20, so a smaller roughness
        // still means a tighter highlight.
        codeTemplate = QStringLiteral("%1=%2(%3,-%4,1/%5) * %6 ;");
        break;
    default:
        break;
    }
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The minus before %4 in both templates reverses vecIn, so the function receives the direction
    // back towards the viewer.
    return new OxShaderString(
        codeTemplate.arg(var("specular"), function, var("vecNf"), var("vecIn"), var("roughness"), var("color")));
}

// A change of model makes the mixer build the shader again.
void OxSpecularBrick::watchModel()
{
    // The connection is unique, so calling this from both the constructor and the callback does
    // not double it.
    if (m_modelSelector)
        connect(m_modelSelector, &OxProperty::currentValueChanged, this, &OxShaderBrick::invalidateFiles, Qt::UniqueConnection);
}

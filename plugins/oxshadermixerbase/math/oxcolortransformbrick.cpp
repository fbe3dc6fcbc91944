/*
 * Emits a ctransform() statement whose colour is built from three float inputs and the colour
 * space chosen in the selector that the base class holds. The constructor passes the list of
 * spaces to the base, and getShaderCodeCall() reads the choice back through selectedItem().
 */
#include "oxcolortransformbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxColorTransformBrick::OxColorTransformBrick()
    : OxSelectorBrick(
          {"Color Transform", "Math/"}, SectionMembers,
          {QStringLiteral("RGB"), QStringLiteral("HSV"), QStringLiteral("HSL"), QStringLiteral("YIQ"), QStringLiteral("XYZ")})
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    // The three components differ only in name and label; each starts at 0 and may run to
    // kUnbounded in either direction.
    for (const auto& [name, label] :
         {std::pair{"comp1", "First Component"}, {"comp2", "Second Component"}, {"comp3", "Third Component"}})
        addFloatParameter(noPath, QLatin1String(name), tr(label), QLatin1String(name), 0.0f, 0.0f, -kUnbounded, kUnbounded,
                          false);
    m_selector.add(QStringLiteral("ColorSpaceProperty"), tr("From Color Space"));
    addOutParameter(OxBrickParam::Color, QStringLiteral("outColor"), tr("Output Color"), false);
}

OxShaderString* OxColorTransformBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The multi-argument arg() fills all markers in one pass, so both places marked %2 get the
    // same text. The item is lower-cased first: HSV is written as "hsv".
    return new OxShaderString(
        QStringLiteral("%1=ctransform(\"%2\", \"rgb\", color \"%2\"(%3,%4,%5));")
            .arg(var("outColor"), m_selector.selectedItem().toLower(), var("comp1"), var("comp2"), var("comp3")));
}

/*
 * Writes the script lines that rebuild one element: create the object, fill a settings variable,
 * then run the caller's lines that apply it, all inside a try so that an error is only reported by
 * debug().
 */
#include "oxpresetbuildingcase.h"

#include "oxelement.h"
#include "oxscript.h"
#include "oxsettings.h"

void writePresetBuildingCase(OxScript& script, const QString& caseLabel, OxElement* element, const OxPresetBuildingLines& lines)
{
    OxSettings attributes;
    // The mode must be set before getAttributes(), which receives it in the same settings object.
    attributes.setStringValue(QStringLiteral("AttributesMode"), QStringLiteral("Scripting"));
    element->getAttributes(&attributes);
    const QString target = QLatin1String(lines.target);
    script.addLine(QString(), 0);
    script.addLine(QStringLiteral("case %1:").arg(caseLabel), 3);
    script.addLine(QStringLiteral("{"), 3);
    script.addLine(QStringLiteral("try{"), 4);
    script.addLine(QStringLiteral("%1 = new %2;").arg(target, QLatin1String(element->metaObject()->className())), 5);
    attributes.toScript(QLatin1String(lines.settingsVariable), script, 5, true);
    script.addLine(QLatin1String(lines.checkLine), 5);
    script.addLine(QLatin1String(lines.deleteLine), 5);
    // The compare line has to leave a brace open: the next two lines are its body, and the "}"
    // after them closes it.
    script.addLine(QLatin1String(lines.compareLine), 5);
    script.addLine(QStringLiteral("delete %1;").arg(target), 6);
    script.addLine(QLatin1String(lines.replaceLine), 6);
    script.addLine(QStringLiteral("}"), 5);
    script.addLine(QStringLiteral("}catch( e ){ debug( e ); }"), 4);
    script.addLine(QStringLiteral("}"), 3);
    script.addLine(QStringLiteral("break;"), 3);
}

/*
 * Parses a template's XML into a background name and two lists of control points. Each point
 * starts from its type's defaults, which are passed as the current values to the KinetraXml
 * readers, so an absent element leaves the default standing. The members are touched after the
 * document has parsed.
 */
#include "kinetratemplatefile.h"

#include <QDomDocument>

#include "kinetraxml.h"

namespace {

// Only "pos", exactly, is positive.
bool directionOf(const QDomElement& point, const char* name, bool current)
{
    // A missing element gives a null node, whose first child is null too, so the current value is
    // returned without a separate test. Text such as "Pos" counts as negative.
    const QDomNode first = point.firstChildElement(QLatin1String(name)).firstChild();
    return first.isText() ? first.nodeValue() == QLatin1String("pos") : current;
}

CSSelPointData readBonePoint(const QDomElement& e)
{
    CSSelPointData point;
    point.x = KinetraXml::childInteger(e, "xpos", point.x);
    point.y = KinetraXml::childInteger(e, "ypos", point.y);
    point.name = KinetraXml::childText(e, "bone_name", point.name);
    point.jumpTab = KinetraXml::childText(e, "jump_tab", point.jumpTab);
    point.primaryMap = KinetraXml::childText(e, "prim_map", point.primaryMap);
    point.secondaryMap = KinetraXml::childText(e, "scnd_map", point.secondaryMap);
    point.tertiaryMap = KinetraXml::childText(e, "tert_map", point.tertiaryMap);
    point.primaryPositive = directionOf(e, "prim_map_dir", point.primaryPositive);
    point.secondaryPositive = directionOf(e, "scnd_map_dir", point.secondaryPositive);
    point.tertiaryPositive = directionOf(e, "tert_map_dir", point.tertiaryPositive);
    return point;
}

CMSelPointData readMorphPoint(const QDomElement& e)
{
    CMSelPointData point;
    point.x = KinetraXml::childInteger(e, "xpos", point.x);
    point.y = KinetraXml::childInteger(e, "ypos", point.y);
    point.morphName = KinetraXml::childText(e, "morph_name", point.morphName);
    return point;
}

} // namespace

bool KinetraTemplateFile::read(const QString& path)
{
    QDomDocument document;
    if (!KinetraXml::readDocument(path, document))
        return false;
    const QDomElement root = document.documentElement();
    // The fallback is an empty string, not the member's old value, so a second read does not keep
    // the previous background. The lists are cleared for the same reason.
    backgroundFile = KinetraXml::childText(root, "bg_file", QString());
    bonePoints.clear();
    morphPoints.clear();
    // Just direct children of the root are visited, and elements of other names between them are
    // skipped.
    for (QDomElement e = root.firstChildElement(QStringLiteral("bone_data")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("bone_data")))
        bonePoints << readBonePoint(e);
    for (QDomElement e = root.firstChildElement(QStringLiteral("morph_data")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("morph_data")))
        morphPoints << readMorphPoint(e);
    return true;
}

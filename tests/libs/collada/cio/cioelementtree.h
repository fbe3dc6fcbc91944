#pragma once

// Lookups in the element tree xml.etree reads from a saved file
// (OxColladaTools::elementTree): elements by tag, attributes by name.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

// Every element below `element` (not itself) with the tag, in document order.
inline std::vector<QJsonObject> cioElementsTagged(const QJsonObject& element, const QString& tag)
{
    std::vector<QJsonObject> found;
    for (const QJsonValue& value : element.value("children").toArray()) {
        const QJsonObject child = value.toObject();
        if (child.value("tag").toString() == tag)
            found.push_back(child);
        for (const QJsonObject& below : cioElementsTagged(child, tag))
            found.push_back(below);
    }
    return found;
}

inline QString cioElementAttribute(const QJsonObject& element, const QString& name)
{
    for (const QJsonValue& pair : element.value("attributes").toArray()) {
        if (pair.toArray().at(0).toString() == name)
            return pair.toArray().at(1).toString();
    }
    return {};
}

// The named attribute of each element, in order.
inline QStringList cioElementAttributes(const std::vector<QJsonObject>& elements, const QString& name)
{
    QStringList values;
    for (const QJsonObject& element : elements)
        values << cioElementAttribute(element, name);
    return values;
}

// The ids named in any IDREF_array below `root` that no element in it carries.
// (xmllint's schema check leaves the text of IDREF_array unchecked.)
inline QStringList cioDanglingIdRefs(const QJsonObject& root)
{
    QStringList ids;
    std::vector<QJsonObject> pending{root};
    while (!pending.empty()) {
        const QJsonObject element = pending.back();
        pending.pop_back();
        ids << cioElementAttribute(element, "id");
        for (const QJsonValue& child : element.value("children").toArray())
            pending.push_back(child.toObject());
    }
    QStringList dangling;
    for (const QJsonObject& array : cioElementsTagged(root, "IDREF_array")) {
        for (const QString& id : array.value("text").toString().split(' ', Qt::SkipEmptyParts)) {
            if (!ids.contains(id))
                dangling << id;
        }
    }
    return dangling;
}

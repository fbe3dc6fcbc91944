/*
 * Reads the catalogue into m_sets and answers lookups by walking that list in file order, so the
 * first match wins. Lookups by set name may pass through several sets of the same name, and
 * lookups by figure through the sets whose geometry lists it. Before a successful load the list is
 * empty, and lookups return their fallbacks.
 */
#include "ctemplatelibrary.h"

#include <QDomDocument>

#include "bonedynamicsfile.h"
#include "kinetraxml.h"

namespace {

// Elements of the catalogue.
constexpr char kTitle[] = "title";
constexpr char kDefaultSet[] = "default_set";
constexpr char kDefaultLabel[] = "default_label";
constexpr char kSet[] = "tplset";
// Used at two levels: for the name of a set and for each figure listed under its geometry element.
constexpr char kName[] = "name";
constexpr char kDynamicsFile[] = "dynamics_file";
constexpr char kGeometry[] = "geometry";
constexpr char kTemplate[] = "template";
constexpr char kLabel[] = "label";
constexpr char kFile[] = "file";

// Visits direct children only, in document order; a null parent has none, so a missing element
// needs no check by the caller.
template <class Visit> void forEachChild(const QDomElement& parent, const char* name, Visit visit)
{
    for (QDomElement e = parent.firstChildElement(QLatin1String(name)); !e.isNull();
         e = e.nextSiblingElement(QLatin1String(name)))
        visit(e);
}

} // namespace

CTemplateLibrary::CTemplateLibrary(const QString& fileName)
    : m_fileName(fileName), m_filePath(BoneDynamicsFile::resolvePluginDataPath(fileName))
{
}

bool CTemplateLibrary::loadTemplateSets()
{
    return loadTemplateSets(m_filePath);
}

bool CTemplateLibrary::loadTemplateSets(const QString& path)
{
    QDomDocument document;
    if (!KinetraXml::readDocument(path, document))
        return false;
    // Cleared only once the document has been read, which is what keeps the old sets after a
    // failure.
    m_sets.clear();
    const QDomElement root = document.documentElement();
    m_title = KinetraXml::childText(root, kTitle, m_title);
    // Must be read before the sets, because readTemplateSet compares each set's name with it.
    m_defaultSet = KinetraXml::childText(root, kDefaultSet, m_defaultSet);
    m_defaultLabel = KinetraXml::childText(root, kDefaultLabel, m_defaultLabel);
    forEachChild(root, kSet, [this](const QDomElement& e) { m_sets << readTemplateSet(e); });
    return true;
}

CTemplateSetData CTemplateLibrary::readTemplateSet(const QDomElement& element)
{
    CTemplateSetData set;
    set.name = KinetraXml::childText(element, kName, set.name);
    const QDomElement dynamics = element.firstChildElement(QLatin1String(kDynamicsFile));
    set.dynamicsFile = KinetraXml::textOf(dynamics, set.dynamicsFile);
    // The last set named like the default set that names a file supplies the default.
    if (dynamics.firstChild().isText() && set.name == m_defaultSet)
        m_defaultDynamicsFile = set.dynamicsFile;
    // A set without a geometry element gets an empty list and so serves no figure by name; empty
    // name elements are left out.
    forEachChild(element.firstChildElement(QLatin1String(kGeometry)), kName, [&set](const QDomElement& e) {
        const QDomNode first = e.firstChild();
        if (first.isText())
            set.geometry << first.nodeValue();
    });
    forEachChild(element, kTemplate, [&set](const QDomElement& e) {
        set.templates << CTemplateData{KinetraXml::childText(e, kLabel, QString()), KinetraXml::childText(e, kFile, QString())};
    });
    return set;
}

QString CTemplateLibrary::findTemplateFile(const QString& setName, const QString& label) const
{
    for (const CTemplateSetData& set : m_sets) {
        if (set.name != setName)
            continue;
        for (const CTemplateData& entry : set.templates)
            if (entry.label == label)
                return entry.file;
    }
    return QString();
}

QString CTemplateLibrary::findTemplateLabel(const QString& setName, const QString& file) const
{
    for (const CTemplateSetData& set : m_sets) {
        if (set.name != setName)
            continue;
        for (const CTemplateData& entry : set.templates)
            if (entry.file == file)
                return entry.label;
    }
    return m_defaultLabel;
}

// Example: if a figure's sets hold only "Body", asking for "Hands" gives the default template, but
// for a figure in no set it looks up "Hands" in the default set, which may give an empty string.
QString CTemplateLibrary::templateForFigure(const QString& figure, const QString& label) const
{
    bool served = false;
    for (const CTemplateSetData& set : m_sets) {
        if (!set.geometry.contains(figure))
            continue;
        // Noted even when the label is missing, since it decides between the two fallbacks below.
        served = true;
        for (const CTemplateData& entry : set.templates)
            if (entry.label == label)
                return entry.file;
    }
    return served ? findTemplateFile(m_defaultSet, m_defaultLabel) : findTemplateFile(m_defaultSet, label);
}

QString CTemplateLibrary::labelForFigure(const QString& figure, const QString& file) const
{
    for (const CTemplateSetData& set : m_sets) {
        if (!set.geometry.contains(figure))
            continue;
        for (const CTemplateData& entry : set.templates)
            if (entry.file == file)
                return entry.label;
    }
    return m_defaultLabel;
}

QString CTemplateLibrary::dynamicsForFigure(const QString& figure) const
{
    for (const CTemplateSetData& set : m_sets)
        if (set.geometry.contains(figure))
            return set.dynamicsFile;
    return m_defaultDynamicsFile;
}

/*
 * Keeps a table of bone stiffnesses read from XML and looks up the value for a bone's label. The
 * shared table lives in g_table: createInstance() makes and loads it, deleteInstance() drops it,
 * and stiffnessForNode() uses the built-in default while there is none. A load needs m_path set
 * first; loadDynamicsFile() then opens the file and read() parses it into locals, touching the
 * members only once parsing has succeeded.
 */
#include "bonedynamicsfile.h"

#include <QDomDocument>
#include <QFile>
#include <QRegExp>
#include <QRegularExpression>
#include <memory>

#include "kinetraxml.h"
#include "oxapp.h"
#include "oxboundeddom.h"
#include "oxnode.h"

namespace {

std::unique_ptr<BoneDynamicsFile> g_table;

// The leading decimal number of `text`, 0 when it has none, in any locale.
float leadingNumber(const QString& text)
{
    // Only the matched prefix goes to toFloat(), which would give 0 for text with a tail: "0.5
    // soft" reads as 0.5, "soft" as 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toFloat() : 0.0f;
}

// A missing or empty element has no text child and keeps `current`; text that holds no number
// gives 0 instead.
float numberOf(const QDomElement& element, float current)
{
    const QDomNode first = element.firstChild();
    return first.isText() ? leadingNumber(first.nodeValue()) : current;
}

BoneDynamicsData readEntry(const QDomElement& element)
{
    BoneDynamicsData entry;
    entry.baseName = KinetraXml::textOf(element.firstChildElement(QLatin1String(OxKinetraKeys::Xml::BaseName)), entry.baseName);
    const QDomElement expressions = element.firstChildElement(QLatin1String(OxKinetraKeys::Xml::Expressions));
    for (QDomElement e = expressions.firstChildElement(QLatin1String(OxKinetraKeys::Xml::Expression)); !e.isNull();
         e = e.nextSiblingElement(QLatin1String(OxKinetraKeys::Xml::Expression))) {
        const QDomNode first = e.firstChild();
        if (first.isText())
            entry.expressions << first.nodeValue();
    }
    entry.stiffness = numberOf(element.firstChildElement(QLatin1String(OxKinetraKeys::Xml::Stiffness)), entry.stiffness);
    return entry;
}

// Bad files are the user's to mend: they are told in the application's log.
void reportUnread(const QString& path, const QString& reason)
{
    if (oxApp)
        oxApp->log(QStringLiteral("The bone-dynamics file %1 was not read: %2").arg(path, reason));
}

} // namespace

// The path stays empty, so loadDynamicsFile() fails until a path has been set.
BoneDynamicsFile::BoneDynamicsFile() : m_fileName(QLatin1String(OxKinetraKeys::DefaultDynamicsFile)) {}

BoneDynamicsFile* BoneDynamicsFile::instance()
{
    return g_table.get();
}

BoneDynamicsFile* BoneDynamicsFile::createInstance()
{
    // The table is kept even when its file cannot be read. Later calls then return that empty
    // table and do not try the file again.
    if (!g_table) {
        g_table = std::make_unique<BoneDynamicsFile>();
        g_table->m_path = resolvePluginDataPath(g_table->m_fileName);
        g_table->loadDynamicsFile();
    }
    return g_table.get();
}

void BoneDynamicsFile::deleteInstance()
{
    // Pointers obtained from instance() or createInstance() dangle after this.
    g_table.reset();
}

float BoneDynamicsFile::stiffnessForNode(const OxNode* node)
{
    if (!node || !g_table)
        return OxKinetraKeys::DefaultStiffness;
    return g_table->stiffnessForLabel(node->getLabel());
}

QString BoneDynamicsFile::dataFolder()
{
    if (!oxApp)
        return QString();
    return oxApp->getPluginsPath() + QLatin1Char('/') + QLatin1String(OxKinetraKeys::DataFolder) + QLatin1Char('/');
}

QString BoneDynamicsFile::resolvePluginDataPath(const QString& fileName)
{
    if (fileName.isEmpty() || !oxApp)
        return QString();
    return dataFolder() + fileName;
}

bool BoneDynamicsFile::useDynamicsFile(const QString& name, bool relative)
{
    // loadDynamicsFile() reads m_path, so the new names must be in place before the call and are
    // put back on failure. The entries need no copy, because a failed read leaves them alone.
    const QString previousFileName = m_fileName;
    const QString previousPath = m_path;
    if (relative) {
        m_fileName = name;
        m_path = resolvePluginDataPath(name);
    } else {
        m_path = name;
    }
    if (loadDynamicsFile())
        return true;
    m_fileName = previousFileName;
    m_path = previousPath;
    return false;
}

bool BoneDynamicsFile::loadDynamicsFile()
{
    // An empty path, as resolved without an application, fails without a log entry.
    if (m_path.isEmpty())
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        reportUnread(m_path, file.errorString());
        return false;
    }
    return read(&file);
}

bool BoneDynamicsFile::read(QFile* file)
{
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!OxBoundedDom::setContent(document, file, &message, &line, &column)) {
        reportUnread(file->fileName(), QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(message));
        return false;
    }
    const QDomElement root = document.documentElement();
    const QDomElement version = root.firstChildElement(QLatin1String(OxKinetraKeys::Xml::Version));
    const QDomElement defaultStiffness = root.firstChildElement(QLatin1String(OxKinetraKeys::Xml::DefaultStiffness));
    QVector<BoneDynamicsData> entries;
    for (QDomElement e = root.firstChildElement(QLatin1String(OxKinetraKeys::Xml::DynamicsData)); !e.isNull();
         e = e.nextSiblingElement(QLatin1String(OxKinetraKeys::Xml::DynamicsData)))
        entries << readEntry(e);
    // A file lacking the version or default stiffness keeps the values loaded before it, while the
    // entries are replaced as a whole, even by none.
    m_version = KinetraXml::textOf(version, m_version);
    m_defaultStiffness = numberOf(defaultStiffness, m_defaultStiffness);
    m_entries = std::move(entries);
    return true;
}

float BoneDynamicsFile::stiffnessForLabel(const QString& label) const
{
    // File order decides: with "Thigh" listed before "lThigh", the label "lThigh" gets the
    // stiffness of "Thigh".
    for (const BoneDynamicsData& entry : m_entries) {
        if (label.contains(entry.baseName, Qt::CaseInsensitive))
            return entry.stiffness;
        for (const QString& expression : entry.expressions) {
            // An empty pattern would match every label. The match may lie anywhere inside:
            // "r*Shin" is found in "myRightShin".
            if (!expression.isEmpty() && label.contains(QRegExp(expression, Qt::CaseInsensitive, QRegExp::Wildcard)))
                return entry.stiffness;
        }
    }
    return m_defaultStiffness;
}

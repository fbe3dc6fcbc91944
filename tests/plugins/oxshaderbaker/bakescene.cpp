/*
 * Puts planes to bake into the application's scene and reads back what the baker traced. The trace
 * recorder notes the size of the log file when it is made, and reading starts from that point, so
 * older lines are left out.
 */
#include "bakescene.h"

#include "oxapp.h"
#include "oxdelightrenderscene.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace oxtest {

OxMaterial* addBakePlane(const QString& name, OxMaterial* material)
{
    if (!material)
        material = new OxMaterial(name);
    OxObject* object = makeGroundObject();
    OxShape* shape = object->getShape(0);
    // The plane's own first material is swapped for the given one.
    shape->replaceMaterial(shape->getMaterial(0), material);
    auto* node = new OxNode(material->getName() + QStringLiteral(" plane"));
    node->setObject(object);
    oxScene->addNode(node);
    return material;
}

BakerTraces::BakerTraces() : m_start(QFileInfo(oxApp->getLogFilePath()).size())
{
    QLoggingCategory::setFilterRules(QStringLiteral("nuvora.baker.debug=true"));
}

BakerTraces::~BakerTraces()
{
    QLoggingCategory::setFilterRules(QString());
}

QStringList BakerTraces::traces() const
{
    // Only debug lines from the baker's source file match; the captured group is the text after
    // the line number.
    static const QRegularExpression lead(QStringLiteral("^Debug: ox3delighttexturebaker\\.cpp\\(\\d+\\): (.*)$"));
    QFile log(oxApp->getLogFilePath());
    QStringList traces;
    // A log that cannot be read gives an empty list.
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text) || !log.seek(m_start))
        return traces;
    for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = lead.match(line);
        if (match.hasMatch())
            traces << match.captured(1);
    }
    return traces;
}

} // namespace oxtest

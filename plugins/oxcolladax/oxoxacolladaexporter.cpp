#include "oxoxacolladaexporter.h"

#include "oxapp.h"
#include "oxcolladaexportdriver.h"
#include "oxcolladaexportoptions.h"
#include "oxfileiosettings.h"
#include "oxmodifier.h"
#include "oxmorph.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxoxacolladaoptionsframe.h"

#include <QCoreApplication>
#include <QElapsedTimer>

OxOXACOLLADAExporter::OxOXACOLLADAExporter() : OxExporter(QStringLiteral("dae")), d(std::make_unique<Private>()) {}

OxOXACOLLADAExporter::~OxOXACOLLADAExporter() = default;

OxFileIOFrame* OxOXACOLLADAExporter::getOptionsFrame()
{
    return new OxOXACOLLADAOptionsFrame(this);
}

void OxOXACOLLADAExporter::getDefaultOptions(OxFileIOSettings& options)
{
    OxColladaExportOptions::writeDefaults(options);
}

QString OxOXACOLLADAExporter::getDescription()
{
    return QStringLiteral("OXA COLLADA");
}

bool OxOXACOLLADAExporter::canExport(OxScene*)
{
    return true;
}

unsigned OxOXACOLLADAExporter::write(const QString& filename, const OxFileIOSettings* options)
{
    unsigned result = WriteFailed;
    // The library hands the new document out with its one reference taken.
    d->document = nullptr;
    *d->document.Slot() = CioCreateDocument();
    if (!d->document)
        return result;
    if (oxApp)
        oxApp->startProgress(QCoreApplication::translate("OxOXACOLLADAExporter", "Exporting COLLADA file..."), 0, false, false);
    OxColladaExportOptions::read(d->options, options ? *options : OxFileIOSettings(), filename);
    QElapsedTimer timer;
    timer.start();
    if (OxColladaExportDriver(*d).exportDocument(filename))
        result = WriteOk;
    d->document = nullptr;
    if (oxApp) {
        oxApp->finishProgress();
        // Only a file that was written was exported.
        if (result == WriteOk)
            oxApp->log(OxColladaExportDriver::timingText(filename, timer.elapsed()));
    }
    return result;
}

int OxOXACOLLADAExporter::getExportTime() const
{
    return OxColladaExportOptions::exportTime(d->options);
}

void OxOXACOLLADAExporter::setBakeList(OxModifierList list)
{
    d->bakeSet = QSet<OxModifier*>(list.begin(), list.end());
}

void OxOXACOLLADAExporter::setMorphList(OxMorphList list)
{
    d->morphSet = QSet<OxMorph*>(list.begin(), list.end());
}

void OxOXACOLLADAExporter::setBakeList(QObjectList list)
{
    OxModifierList modifiers;
    for (QObject* object : qAsConst(list))
        if (auto* modifier = qobject_cast<OxModifier*>(object))
            modifiers.append(modifier);
    setBakeList(modifiers);
}

void OxOXACOLLADAExporter::setMorphList(QObjectList list)
{
    OxMorphList morphs;
    for (QObject* object : qAsConst(list))
        if (auto* morph = qobject_cast<OxMorph*>(object))
            morphs.append(morph);
    setMorphList(morphs);
}

QObjectList OxOXACOLLADAExporter::getAllSceneModifiers()
{
    return OxColladaExportOptions::sceneModifiers(false);
}

QObjectList OxOXACOLLADAExporter::getAllSceneMorphs()
{
    return OxColladaExportOptions::sceneModifiers(true);
}

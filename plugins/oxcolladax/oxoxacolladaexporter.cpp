/*
 * Runs a COLLADA export for the application and for scripts, and keeps the state between calls in
 * Private. The bake and morph lists are set beforehand; write then creates the document, reads the
 * options, hands everything to the driver and drops the document. The options stay behind, so
 * getExportTime answers from those of the last write that got as far as reading them.
 */
#include "oxoxacolladaexporter.h"

#include "oxapp.h"
#include "oxcolladaexportdriver.h"
#include "oxcolladaexportoptions.h"
#include "oxfileiosettings.h"
#include "oxmodifier.h"
#include "oxmorph.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxoxacolladaoptionsframe.h"
#include "oxprogresshold.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// The objects of `list` that are a T, in order; a script passes plain arrays.
template <class T> QList<T*> objectsOfClass(const QObjectList& list)
{
    QList<T*> objects;
    for (QObject* object : list)
        if (auto* typed = qobject_cast<T*>(object))
            objects.append(typed);
    return objects;
}

} // namespace

OxOXACOLLADAExporter::OxOXACOLLADAExporter() : OxExporter(QStringLiteral("dae")), d(std::make_unique<Private>()) {}

// Defined here, where Private is a complete type, which its unique_ptr needs for deletion.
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
    OxProgressHold progress(QCoreApplication::translate("OxOXACOLLADAExporter", "Exporting COLLADA file..."), 0, true, false);
    OxColladaExportOptions::read(d->options, options ? *options : OxFileIOSettings(), filename);
    QElapsedTimer timer;
    timer.start();
    // Cancelling is looked at only when the driver reports failure, so a cancel that comes too
    // late to stop the export still ends as WriteOk.
    if (OxColladaExportDriver(*d).exportDocument(filename, progress))
        result = WriteOk;
    else if (progress.isCancelled())
        result = WriteCancelled;
    d->document = nullptr;
    // Only a file that was written was exported.
    if (oxApp && result == WriteOk)
        oxApp->log(OxColladaExportDriver::timingText(filename, timer.elapsed()));
    return result;
}

int OxOXACOLLADAExporter::getExportTime() const
{
    return OxColladaExportOptions::exportTime(d->options);
}

void OxOXACOLLADAExporter::setBakeList(OxModifierList list)
{
    // Replaces the earlier set as a whole: duplicates collapse, and an empty list clears it.
    d->bakeSet = QSet<OxModifier*>(list.begin(), list.end());
}

void OxOXACOLLADAExporter::setMorphList(OxMorphList list)
{
    d->morphSet = QSet<OxMorph*>(list.begin(), list.end());
}

void OxOXACOLLADAExporter::setBakeList(QObjectList list)
{
    setBakeList(objectsOfClass<OxModifier>(list));
}

void OxOXACOLLADAExporter::setMorphList(QObjectList list)
{
    setMorphList(objectsOfClass<OxMorph>(list));
}

QObjectList OxOXACOLLADAExporter::getAllSceneModifiers()
{
    return OxColladaExportOptions::sceneModifiers(false);
}

QObjectList OxOXACOLLADAExporter::getAllSceneMorphs()
{
    return OxColladaExportOptions::sceneModifiers(true);
}

/*
 * Runs one read from the file name to the import result: the state is emptied, the document
 * loaded, its unit read, and the import itself left to the read driver. The steps share one state
 * object, so each relies on what the step before it stored there. A file that is refused or fails
 * to load returns before the driver starts.
 */
#include "oxcolladaimporter.h"

#include "oxapp.h"
#include "oxcolladaimportdata.h"
#include "oxcolladareaddriver.h"
#include "oxcolladatext.h"

#include <QCoreApplication>
#include <QElapsedTimer>

OxCOLLADAImporter::OxCOLLADAImporter() : d(std::make_unique<OxColladaImportData>()) {}

OxCOLLADAImporter::~OxCOLLADAImporter() = default;

void OxCOLLADAImporter::getDefaultOptions(OxFileIOSettings&) {}

unsigned OxCOLLADAImporter::read(const QString& path, const OxFileIOSettings&)
{
    d->clear();
    if (!acceptsFile(path))
        return NotRecognised;
    QElapsedTimer timer;
    timer.start();
    *d->document.Slot() = CioCreateDocument();
    if (!d->document)
        return CannotOpen;
    d->fileFolder = getFilePath(path);
    d->document->NewDocument(nullptr);
    if (oxApp)
        oxApp->statusLine(QCoreApplication::translate("OxCOLLADAImporter", "Reading in Collada file..."), true);
    if (d->document->Load(OxColladaText::path(path).constData()) != CIO_OK) {
        error(QCoreApplication::translate("OxCOLLADAImporter", "%1 is no readable COLLADA document: %2.")
                  .arg(path, QString::fromUtf8(d->document->GetLastError())));
        return CannotOpen;
    }
    // Needs the loaded asset, and must be set before the import, which multiplies lengths by it.
    d->unitScale = OxColladaReadDriver::unitScale(d->document->GetAsset());
    const unsigned result = OxColladaReadDriver(*d).importDocument(path);
    if (oxApp)
        oxApp->log(OxColladaReadDriver::timingText(path, timer.elapsed()));
    return result;
}

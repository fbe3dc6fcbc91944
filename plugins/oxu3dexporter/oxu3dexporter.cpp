/*
 * Asks for the options, turns the scene's nodes into blocks held by an OxU3DOutFile and then
 * writes that file in one go. write() copies the dialog's choices into the file object before the
 * first node, since encodeNode() reads them from there. A cancel in the dialog or between two
 * nodes returns before writeFile() is called.
 */
#include "oxu3dexporter.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxcamera.h"
#include "oxcameraencoder.h"
#include "oxlight.h"
#include "oxlightencoder.h"
#include "oxmainwindow.h"
#include "oxprogresshold.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxskeletonencoder.h"
#include "oxu3dexportdlg.h"
#include "oxu3doutfile.h"

OxU3DExporter::OxU3DExporter() : OxExporter(QStringLiteral("u3d")) {}

QString OxU3DExporter::getDescription()
{
    return QStringLiteral("Universal 3D");
}

unsigned OxU3DExporter::write(const QString& filename, const OxFileIOSettings*)
{
    OxU3DOutFile file;
    OxU3DExportDlg dialog(oxApp ? oxApp->getInterface() : nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return WriteCancelled;
    file.setResampleMaps(dialog.resampleMaps());
    file.setMaximumImageSize(dialog.maximumImageSize());
    file.setExportLights(dialog.exportLights());
    file.setExportCameras(dialog.exportCameras());

    OxProgressHold progress(tr("Saving to U3D..."), oxScene ? oxScene->getNumNodes() : 0, true, false);
    if (oxScene) {
        for (QListIterator<OxNode*> nodes = oxScene->nodeListIterator(); nodes.hasNext();) {
            // The encoders' result codes are not passed on, so a node with unsupported geometry
            // does not end the export.
            encodeNode(nodes.next(), file);
            progress.step();
            // Nothing is on disk yet: a cancelled export leaves the old file as it was.
            if (progress.isCancelled())
                return WriteCancelled;
        }
    }
    if (oxApp)
        oxApp->statusLine(tr("Writing file..."), true);
    unsigned result = 0;
    progress.runUncancellable([&] { result = unsigned(file.writeFile(filename)); });
    // Only this code brings up a message here; other results just go back to the caller.
    if (result == unsigned(U3DFile::ioFailure))
        OxFileIO::error(tr("%1 could not be written whole; the file on disk is unchanged").arg(filename));
    return result;
}

void OxU3DExporter::encodeNode(OxNode* node, OxU3DOutFile& file)
{
    // Bones are merged by the encoder of their skeleton and would otherwise be written twice.
    if (node->inherits("OxBone"))
        return;
    if (node->inherits("OxSkeleton")) {
        OxSkeletonEncoder(static_cast<OxSkeleton*>(node)).encode(file);
    } else if (node->inherits("OxLight")) {
        // The option is tested inside the branch: joined to the type test, it would send an
        // unwanted light on to the plain OxNodeEncoder below.
        if (file.exportLights())
            OxLightEncoder(static_cast<OxLight*>(node)).encode(file);
    } else if (node->inherits("OxCamera")) {
        if (file.exportCameras())
            OxCameraEncoder(static_cast<OxCamera*>(node)).encode(file);
    } else {
        OxNodeEncoder(node).encode(file);
    }
}

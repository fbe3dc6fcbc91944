/*
 * Gives the shared node preset filter what it needs to handle cameras: a table of texts and script
 * fragments, a function listing the cameras and a state object. The constructor passes that table
 * to the base class, and createFrame() makes the options frame that goes with it.
 */
#include "oxcamerafilter.h"

#include "oxcamera.h"
#include "oxcamerafilterframe.h"
#include "oxnodepresetkind.h"
#include "oxscene.h"

namespace {

// Copies the cameras into a list of the base type, because a QList of OxCamera pointers does not
// convert to one of OxNode pointers. With no camera to list, the result is empty.
QList<OxNode*> oxPresetCameras(const OxScene& scene, bool selectedOnly)
{
    QList<OxNode*> nodes;
    for (OxCamera* camera : selectedOnly ? scene.getSelectedCameraList() : scene.getCameraList())
        nodes.append(camera);
    return nodes;
}

// Needs static storage, as the kind table keeps its address for the rest of the run.
OxNodePresetState cameraPresetState;

} // namespace

const OxNodePresetKind& OxCameraFilter::kind()
{
    // Filled by position, so entries must stay in the field order of OxNodePresetKind.
    // QT_TRANSLATE_NOOP only marks a text for translation in the named context; the table itself
    // holds the source text.
    static const OxNodePresetKind cameras{
        "CameraFilter",
        QT_TRANSLATE_NOOP("OxNodePresetFrame", "Save Camera(s) Preset Options"),
        "CameraFilterRange",
        "CameraFilterData",
        QT_TRANSLATE_NOOP("OxNodePresetFrame", "All Cameras"),
        QT_TRANSLATE_NOOP("OxNodePresetFrame", "Selected Camera(s)"),
        QT_TRANSLATE_NOOP("OxNodePresetFilter", "No cameras in the scene to save."),
        "Camera Preset",
        "camerafilterfunctions",
        "camerafilterfunctions2",
        "oCamSettings",
        "var oCheckCamera = this.m_oElement.setAttributes( oCamSettings );",
        "delete oCamSettings;",
        "if( oCheckCamera != this.m_oElement ){",
        "this.m_oElement = oCheckCamera;",
        "\tfor( var c = 0; c < this.m_aCameras.length; c++ ){\n\t\tScene.removeNode( this.m_aCameras[ c ] );\n\t}\n"
        "\tfor( var c = 0; c < this.m_aNewCameras.length; c++ ){\n\t\tthis.createCamera( c );\n\t}\n"
        "\tacceptUndo( String( \"\\\"%1\\\"\" ).arg( g_sSCRIPT_NAME ) );\n\tclearBusyCursor();\n",
        "}\n\n/*********************************************************************/\nKyActions.prototype.m_aNewCameras = [\n",
        "\t\t[ %1, %2 ]%3",
        "\t\t];\n\n/*********************************************************************/\n"
        "KyActions.prototype.createCamera = function( nCamera ){\n\tswitch( nCamera ){\n",
        "\t\t\tif( this.buildCamera( nCamera ) ){",
        &cameraPresetState,
        oxPresetCameras,
    };
    return cameras;
}

OxCameraFilter::OxCameraFilter() : OxNodePresetFilter(tr("Camera(s) Preset..."), kind()) {}

OxFileIOFrame* OxCameraFilter::createFrame()
{
    return new OxCameraFilterFrame;
}

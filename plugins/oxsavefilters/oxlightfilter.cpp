/*
 * Describes lights to the shared node preset filter, which gets its texts, script fragments, node
 * list function and state from one table. That table is built on the first call of kind() and then
 * reused by each filter object. createFrame() supplies the options frame that goes with it.
 */
#include "oxlightfilter.h"

#include "oxlight.h"
#include "oxlightfilterframe.h"
#include "oxnodepresetkind.h"
#include "oxscene.h"

namespace {

// Widens the light pointers to node pointers one by one, since the two QList types are unrelated.
// The list only refers to the scene's lights; it does not own them.
QList<OxNode*> oxPresetLights(const OxScene& scene, bool selectedOnly)
{
    QList<OxNode*> nodes;
    for (OxLight* light : selectedOnly ? scene.getSelectedLightList() : scene.getLightList())
        nodes.append(light);
    return nodes;
}

// Lives as long as the program, because the table below stores a pointer to it.
OxNodePresetState lightPresetState;

} // namespace

// Static, so the constructor can call it while the base class is still to be built.
const OxNodePresetKind& OxLightFilter::kind()
{
    // The initialiser has no field names: a text added, dropped or moved here shifts the ones
    // after it into the wrong fields.
    static const OxNodePresetKind lights{
        "LightFilter",
        QT_TRANSLATE_NOOP("OxNodePresetFrame", "Save Light(s) Preset Options"),
        "LightFilterRange",
        "LightFilterData",
        QT_TRANSLATE_NOOP("OxNodePresetFrame", "All Lights"),
        QT_TRANSLATE_NOOP("OxNodePresetFrame", "Selected Light(s)"),
        QT_TRANSLATE_NOOP("OxNodePresetFilter", "No lights in the scene to save."),
        "Light Preset",
        "lightfilterfunctions",
        "lightfilterfunctions2",
        "oLightSettings",
        "var oCheckLight = this.m_oElement.setAttributes( oLightSettings );",
        "delete oLightSettings;",
        "if( oCheckLight!= this.m_oElement ){",
        "this.m_oElement = oCheckLight;",
        "\tfor( var l = 0; l < this.m_aLights.length; l++ ){\n\t\tScene.removeNode( this.m_aLights[ l ] );\n\t}\n"
        "\tfor( var l = 0; l < this.m_aNewLights.length; l++ ){\n\t\tthis.createLight( l );\n\t}\n"
        "\tacceptUndo( String( \"\\\"%1\\\"\" ).arg( g_sSCRIPT_NAME ) );\n\tclearBusyCursor();\n",
        "}\n\n/*********************************************************************/\nKyActions.prototype.m_aNewLights = [\n",
        "\t[ %1, %2 ]%3",
        "\t];\n\n/*********************************************************************/\n"
        "KyActions.prototype.createLight = function( nLight ){\n\tswitch( nLight ){\n",
        "\t\t\tif( this.buildLight( nLight ) ){",
        &lightPresetState,
        oxPresetLights,
    };
    return lights;
}

OxLightFilter::OxLightFilter() : OxNodePresetFilter(tr("Light(s) Preset..."), kind()) {}

OxFileIOFrame* OxLightFilter::createFrame()
{
    return new OxLightFilterFrame;
}

/*
 * Joins fixed pieces of script text, some shared with the pose preset and some its own, into the
 * two halves of the character preset library. The halves form one script, so the pieces must keep
 * their order. When the script runs, begin() sets the pose and then hands each collected material
 * to setMaterialProperties; prepareMaterial, processMaterials and buildMaterial together swap a
 * material of another type for a new one.
 */
#include "oxcharacterfilterfunctions.h"

#include "oxposelibrarypieces.h"

namespace {

// The comment lines inside the quotes are part of the script and end up in its text.
const char kCharacterLibraryHead[] = "// Character preset: the option dialog, the actions and the rebuilding of\r\n"
                                     "// materials; the preset's own part sets the pose, morphs and materials.\r\n"
                                     "var g_sTOOL_NAME = 'Character Preset';\r\n";

// Each text is both a combo entry and the value begin() tests for. Using the variable in both
// places keeps entry and test equal when a text changes.
const char kCharacterLibraryGlobals[] = "var g_sALL = 'All';\r\n"
                                        "var g_sABSOLUTE_MAPS = 'Replace';\r\n"
                                        "var g_sIGNORE_MAPS = 'Ignore';\r\n";

// These statements belong in the body of the dialog function, so they must stay between
// poseLibraryDialogStart() and poseLibraryDialogEnd().
const char kCharacterLibraryMaterialsTab[] =
    "\tthis.m_wMaterialTab = this.makeTab( 'Materials', 'PresetOptionTab' );\r\n"
    "\tvar oSurfaceGroup = this.makeGroup( this.m_wMaterialTab, '', 2 );\r\n"
    "\tthis.m_wSurfacesCombo = this.makeCombo( oSurfaceGroup, 'Surfaces :', [ g_sALL, g_sSELECTED ], 'cbSurfaces', "
    "'PresetSurface' );\r\n"
    "\tthis.m_wMapsCombo = this.makeCombo( oSurfaceGroup, 'Map Settings :', [ g_sABSOLUTE_MAPS, g_sIGNORE_MAPS ], "
    "'cbMapSettings', 'PresetSurfaceMap' );\r\n"
    "\r\n";

const char kCharacterLibraryGetters[] =
    "KyInterface.prototype.getSurfaces = function(){ return this.m_wSurfacesCombo.currentText; }\r\n"
    "KyInterface.prototype.getMapSettings = function(){ return this.m_wMapsCombo.currentText; }\r\n";

// m_aMaterials and m_aMaterialShapes run in parallel: entry j of one belongs to entry j of the
// other. m_aNewMaterials holds the replacements built for the current node, and m_sMaterialType
// and m_sMaterialName are what prepareMaterial compares the element with.
const char kCharacterLibraryMaterialFields[] = "\tthis.m_aMaterials = [];\r\n"
                                               "\tthis.m_aMaterialShapes = [];\r\n"
                                               "\tthis.m_aNewMaterials = [];\r\n"
                                               "\tthis.m_aMissingClasses = [];\r\n"
                                               "\tthis.m_oNode = undefined;\r\n"
                                               "\tthis.m_sMaterialType = '';\r\n"
                                               "\tthis.m_sMaterialName = '';\r\n"
                                               "\tthis.m_sDefinitionFile = '';\r\n";

// Materials whose type differs from the saved one are rebuilt by
// buildMaterial, on the node and, recursively, on its bones.
const char kCharacterLibraryMaterialActions[] =
    "KyActions.prototype.processMaterials = function( oNode, aMaterials, bRecurse ){\r\n"
    "\tvar oObject = oNode.getObject();\r\n"
    "\tfor( var i = 0; oObject && i < oObject.getNumShapes(); i++ ){\r\n"
    "\t\tvar oShape = oObject.getShape( i );\r\n"
    "\t\tfor( var j = 0; j < oShape.getNumMaterials(); j++ ){\r\n"
    "\t\t\tvar oMaterial = oShape.getMaterial( j );\r\n"
    "\t\t\tif( g_oArrayHelper.isInArrayByName( aMaterials, oMaterial ) >= 0 ){\r\n"
    "\t\t\t\tthis.buildMaterial( oShape, oMaterial );\r\n"
    "\t\t\t}\r\n"
    "\t\t}\r\n"
    "\t}\r\n"
    "\tif( bRecurse ){\r\n"
    "\t\tvar aStack = [ oNode ];\r\n"
    "\t\twhile( aStack.length > 0 ){\r\n"
    "\t\t\tvar oParent = aStack.pop();\r\n"
    "\t\t\tvar nNodes = oParent.getNumNodeChildren();\r\n"
    "\t\t\tfor( var n = 0; n < nNodes; n++ ){\r\n"
    "\t\t\t\tvar oChild = oParent.getNodeChild( n );\r\n"
    "\t\t\t\tif( oChild.inherits( \"OxBone\" ) ){\r\n"
    "\t\t\t\t\tif( oChild.getNumNodeChildren() > 0 ){\r\n"
    "\t\t\t\t\t\taStack.push( oChild );\r\n"
    "\t\t\t\t\t}\r\n"
    "\t\t\t\t\tthis.processMaterials( oChild, aMaterials, false );\r\n"
    "\t\t\t\t}\r\n"
    "\t\t\t}\r\n"
    "\t\t}\r\n"
    "\t}\r\n"
    "}\r\n"
    "\r\n"
    "KyActions.prototype.prepareMaterial = function(){\r\n"
    "\tif( this.m_oElement.getMaterialName() != this.m_sMaterialName || this.m_oElement.className() != "
    "this.m_sMaterialType ){\r\n"
    "\t\tthis.processMaterials( this.m_oNode, [ this.m_oElement ], true );\r\n"
    "\t}\r\n"
    "}\r\n"
    "\r\n"
    "KyActions.prototype.buildMaterial = function( oShape, oMaterial ){\r\n"
    "\tvar oNewMaterial = undefined;\r\n"
    "\tvar nIndex = g_oArrayHelper.isInArrayByName( this.m_aNewMaterials, oMaterial );\r\n"
    "\tif( nIndex < 0 ){\r\n"
    "\t\tswitch( this.m_sMaterialName ){";

// A material no case made becomes a default material; one made before for
// the same name is used again.
const char kCharacterLibraryBuildEnd[] =
    "        }\r\n"
    "\t\tif( !oNewMaterial ){\r\n"
    "\t\t\toNewMaterial = new OxDefaultMaterial();\r\n"
    "\t\t}\r\n"
    "\t\toNewMaterial.setName( oMaterial.name );\r\n"
    "\t\toNewMaterial.setLabel( oMaterial.getLabel() );\r\n"
    "\t\tthis.m_aNewMaterials = g_oArrayHelper.addToArray( this.m_aNewMaterials, oNewMaterial );\r\n"
    "\t} else {\r\n"
    "\t\toNewMaterial = this.m_aNewMaterials[ nIndex ];\r\n"
    "\t}\r\n"
    "\toNewMaterial.copyFrom( oMaterial );\r\n"
    "\toShape.replaceMaterial( oMaterial, oNewMaterial );\r\n"
    "\tthis.m_oElement = oNewMaterial;\r\n"
    "}\r\n"
    "\r\n";

// Continues begin() with the pose pass, then collects the nodes again for the material pass.
// 'Selected' sets bSelected and bRoot, 'All' sets bRoot alone, and a map setting other than
// 'Ignore' counts as 'Replace'. m_oNode is set before the materials are handled because
// prepareMaterial searches from it. m_aNewMaterials is emptied for each node, or a replacement
// built for one figure would be reused for a material of the same name on the next. acceptUndo
// comes once, after both passes.
const char kCharacterLibraryBeginEnd[] =
    "\tfor( var i = 0; i < this.m_aNodes.length; i++ ){\r\n"
    "\t\tthis.setProperties( this.m_aNodes[ i ].getSkeleton(), this.m_aNodes[ i ], bRecurse );\r\n"
    "\t}\r\n"
    "\r\n"
    "\tbSelected = false;\r\n"
    "\tbRoot = false;\r\n"
    "\tif( g_oGui.getSurfaces() == g_sSELECTED ){\r\n"
    "\t\tbSelected = true;\r\n"
    "\t\tbRoot = true;\r\n"
    "\t} else if( g_oGui.getSurfaces() == g_sALL ){\r\n"
    "\t\tbRoot = true;\r\n"
    "\t}\r\n"
    "\tif( g_oGui.getMapSettings() == g_sIGNORE_MAPS ){\r\n"
    "\t\tg_oPresetHelper.setMapSetting( OxPresetHelper.Ignore );\r\n"
    "\t} else {\r\n"
    "\t\tg_oPresetHelper.setMapSetting( OxPresetHelper.Replace );\r\n"
    "\t}\r\n"
    "\tthis.m_aNodes = g_oSceneHelper.collectNodes( true, true, true );\r\n"
    "\tfor( i = 0; i < this.m_aNodes.length; i++ ){\r\n"
    "\t\tthis.m_oNode = this.m_aNodes[ i ];\r\n"
    "\t\tthis.m_aNewMaterials = [];\r\n"
    "\t\tg_oPresetHelper.collectMaterials( this.m_oNode, false, bSelected, bRoot );\r\n"
    "\t\tthis.m_aMaterials = g_oPresetHelper.getCollectedMaterials();\r\n"
    "\t\tthis.m_aMaterialShapes = g_oPresetHelper.getCollectedMaterialShapes();\r\n"
    "\t\tfor( var j = 0; j < this.m_aMaterials.length; j++ ){\r\n"
    "\t\t\tthis.setMaterialProperties( this.m_aMaterials[ j ], this.m_aMaterialShapes[ j ] );\r\n"
    "\t\t}\r\n"
    "\t}\r\n"
    "\tacceptUndo( String( \"\\\"%1\\\"\" ).arg( g_sSCRIPT_NAME ) );\r\n"
    "\tclearBusyCursor();\r\n"
    "}\r\n";

} // namespace

// The last piece does the material search. prepareMaterial leaves an element alone when both name
// and class match the saved ones; otherwise processMaterials visits the node's shapes and then
// walks the bones with a stack. It calls itself with bRecurse false, since the stack already
// reaches the deeper bones. A child that is not an OxBone is passed over with everything below it.
// The text stops right after the brace of the switch, without a line break.
QString characterFilterFunctions1()
{
    // Joined on the first call and reused afterwards. QLatin1String reads each byte as one
    // character, so the pieces must keep to Latin-1.
    static const QString text = QLatin1String(kCharacterLibraryHead) + QLatin1String(kPoseLibraryGlobals) +
                                QLatin1String(kCharacterLibraryGlobals) + poseLibraryDialogStart() + QLatin1String("Pose") +
                                QLatin1String(kPoseLibraryPoseTab) + QLatin1String(kCharacterLibraryMaterialsTab) +
                                poseLibraryDialogEnd() + QLatin1String(kCharacterLibraryGetters) +
                                QLatin1String(kPoseLibraryActionsStart) + QLatin1String(kCharacterLibraryMaterialFields) +
                                QLatin1String(kPoseLibraryActionFlags) + QLatin1String(kPoseLibraryActionsEnd) +
                                QLatin1String(kCharacterLibraryMaterialActions);
    return text;
}

// The rest of buildMaterial names the new material before storing it, because later lookups go by
// name. If two shapes carry a material "Skin", the first builds and stores the replacement, and
// the second finds it at index 0 and uses it again. m_oElement ends as the replacement, so code
// that reads it afterwards reaches the new material and not the one taken off the shape.
QString characterFilterFunctions2()
{
    static const QString text =
        QLatin1String(kCharacterLibraryBuildEnd) + QLatin1String(kPoseLibraryBegin) + QLatin1String(kCharacterLibraryBeginEnd);
    return text;
}

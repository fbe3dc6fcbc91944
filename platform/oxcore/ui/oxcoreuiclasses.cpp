/*
 * Fills the application's class registry with one factory for each built-in action, pane, tool and
 * property widget, then publishes two helper objects to scripts. The factories are function-local
 * statics made by a small template, so the registry receives plain pointers and this code never
 * frees them. Control runs once through a table: building the table creates the factories, a loop
 * hands them over in table order, and the script globals come last. Adding a class takes its
 * header, since the template needs the complete type, and one table row with a GUID of its own.
 */
#include "oxcoreuiclasses.h"

#include "ox3dviewaction.h"
#include "oxapp.h"
#include "oxbasicpropertywgt.h"
#include "oxboolpropertywgt.h"
#include "oxclearkeysfigureaction.h"
#include "oxclearkeysfiguremorphsaction.h"
#include "oxclearkeysfigureposeaction.h"
#include "oxclearkeysselecteditemsaction.h"
#include "oxclearkeystransformsaction.h"
#include "oxcolorpropertywgt.h"
#include "oxdevicesaction.h"
#include "oxenumpropertywgt.h"
#include "oxexitaction.h"
#include "oxfloatpropertywgt.h"
#include "oxframeviewaction.h"
#include "oxintpropertywgt.h"
#include "oxlibrarypane.h"
#include "oxlibrarypaneaction.h"
#include "oxlimitsoffaction.h"
#include "oxlimitsonaction.h"
#include "oxlockmorphsaction.h"
#include "oxlocknodeaction.h"
#include "oxlocktransformsaction.h"
#include "oxmaterialpane.h"
#include "oxmaterialpaneaction.h"
#include "oxmemorizefigureaction.h"
#include "oxmemorizefiguremorphsaction.h"
#include "oxmemorizefigureposeaction.h"
#include "oxmemorizeselecteditemsaction.h"
#include "oxmemorizetransformsaction.h"
#include "oxmovetoflooraction.h"
#include "oxnewaction.h"
#include "oxnumericnodepropertywgt.h"
#include "oxopenaction.h"
#include "oxpicktool.h"
#include "oxpicktoolaction.h"
#include "oxredoaction.h"
#include "oxrenderaction.h"
#include "oxrendersettingsaction.h"
#include "oxrestorefigureaction.h"
#include "oxrestorefiguremorphsaction.h"
#include "oxrestorefigureposeaction.h"
#include "oxrestoreselecteditemsaction.h"
#include "oxrestoretransformsaction.h"
#include "oxsaveaction.h"
#include "oxsaveasaction.h"
#include "oxscriptmessagebox.h"
#include "oxscriptquestions.h"
#include "oxstringpropertywgt.h"
#include "oxsymmetryaction.h"
#include "oxtclassfactory.h"
#include "oxtimepane.h"
#include "oxtimepaneaction.h"
#include "oxtransformtool.h"
#include "oxtransformtoolaction.h"
#include "oxundoaction.h"
#include "oxunlockmorphsaction.h"
#include "oxunlocknodeaction.h"
#include "oxunlocktransformsaction.h"
#include "oxviewlayoutaction.h"
#include "oxwhatsthisaction.h"
#include "oxzerofigureaction.h"
#include "oxzerofiguremorphsaction.h"
#include "oxzerofigureposeaction.h"
#include "oxzeroselecteditemsaction.h"
#include "oxzerotransformsaction.h"

#include <QScriptEngine>

namespace {
// Gives the factory for class T, built on the first call and reused afterwards. The static belongs
// to the template instantiation, so there is one for each T and not one for each GUID: asking
// again for the same T with another string returns the first factory, still carrying the first
// GUID. Two rows for one class would therefore put the same pointer in the table twice.
template <class T> OxClassFactory* coreUiFactory(const char* guid)
{
    // The static lives until the program ends, which lets the application keep the returned
    // address after registration is over. It sits inside the function, so its constructor runs
    // when the table is built and not during program start-up, before main. The text is plain
    // ASCII, as QLatin1String expects, and is parsed into a GUID only this once.
    static OxTClassFactory<T> factory(OxGUID::fromString(QLatin1String(guid)));
    return &factory;
}
} // namespace

void oxRegisterCoreUiClasses(OxApp* app)
{
    // Without an application there is no registry and no script engine to fill, so nothing is
    // built, not even the factories.
    if (!app)
        return;
    // The rows run from top to bottom, and that is also the order of registration. A pane or tool
    // and the action named after it are separate classes with separate rows and GUIDs;
    // OxMaterialPane, for example, ends in 4A21 and OxMaterialPaneAction in 4A22. Copying a row
    // means changing both the class and the GUID, because the compiler accepts a repeated GUID
    // without complaint.
    OxClassFactory* factories[] = {
        coreUiFactory<OxNewAction>("C3A0F1D2-4B5E-4C6F-8A7B-9D0E1F2A3B41"),
        coreUiFactory<OxOpenAction>("C3A0F1D2-4B5E-4C6F-8A7B-9D0E1F2A3B42"),
        coreUiFactory<OxSaveAction>("C3A0F1D2-4B5E-4C6F-8A7B-9D0E1F2A3B43"),
        coreUiFactory<OxSaveAsAction>("C3A0F1D2-4B5E-4C6F-8A7B-9D0E1F2A3B44"),
        coreUiFactory<OxExitAction>("4D1E4384-5ED6-4A36-AA0D-811046BF7A90"),
        coreUiFactory<OxUndoAction>("57D6E13F-7E14-498B-AE71-55EFE063BA67"),
        coreUiFactory<OxRedoAction>("5AB5F0EE-269A-446C-997D-3774E8A9AAA1"),
        // Posing commands on the selection's values.
        coreUiFactory<OxMemorizeFigureAction>("C3A0F1D2-4B5E-4C6F-8A7B-9D0E1F2A3B45"),
        coreUiFactory<OxMemorizeFigurePoseAction>("2B3A4120-80EB-497E-88A9-2D090DDCC362"),
        coreUiFactory<OxMemorizeFigureMorphsAction>("5ED42113-807E-4BD4-8412-34AA7D9B395C"),
        coreUiFactory<OxMemorizeSelectedItemsAction>("B2947CD7-9C39-4406-8E44-2C86DF7752B0"),
        coreUiFactory<OxMemorizeTransformsAction>("36724B7E-CC6D-4588-8278-401EC6FAF5F8"),
        coreUiFactory<OxRestoreFigureAction>("8CAD44CE-61D5-4201-BF84-1E330CE1045A"),
        coreUiFactory<OxRestoreFigurePoseAction>("E4DD68F5-49B1-45E1-AAB5-2A38BAE4A4F9"),
        coreUiFactory<OxRestoreFigureMorphsAction>("32B320A8-45EE-4A13-A5C5-7E33A9779943"),
        coreUiFactory<OxRestoreSelectedItemsAction>("42F6B519-BE38-4E4F-83EB-9DEA2E942F8D"),
        coreUiFactory<OxRestoreTransformsAction>("9DF14634-3CE4-4816-914F-137E557650C2"),
        coreUiFactory<OxZeroFigureAction>("E039C3B4-3D9F-40EC-8153-3006F4AFDB39"),
        coreUiFactory<OxZeroFigurePoseAction>("FCDA3746-CA4A-4AFE-A972-02BC3EC26917"),
        coreUiFactory<OxZeroFigureMorphsAction>("EF9D01F8-1CAA-4519-BCF9-0EAECD91186D"),
        coreUiFactory<OxZeroSelectedItemsAction>("8E4D8A7E-121E-4E47-8410-69A39A62A5D4"),
        coreUiFactory<OxZeroTransformsAction>("2E0ACE39-D36A-4B70-A396-67E9E64A2046"),
        coreUiFactory<OxClearKeysFigureAction>("901A831E-B6CF-4525-92E9-9E05196FF959"),
        coreUiFactory<OxClearKeysFigurePoseAction>("AC433680-2011-4360-8833-AD1F7DD9E66A"),
        coreUiFactory<OxClearKeysFigureMorphsAction>("1870E6AA-A734-4443-A504-355CD9696672"),
        coreUiFactory<OxClearKeysSelectedItemsAction>("5B41C81C-8894-4584-9CDD-7288EBBB32D2"),
        coreUiFactory<OxClearKeysTransformsAction>("1D7F8769-5B5E-4FAA-8945-70B457624457"),
        coreUiFactory<OxLimitsOnAction>("711E5FEE-AC43-4A07-AE50-CBAE77659556"),
        coreUiFactory<OxLimitsOffAction>("DD18EE90-A3EC-4FE6-9D89-44A21806862F"),
        coreUiFactory<OxLockNodeAction>("8966BBEC-9BD5-4966-9E0C-8D1868E62965"),
        coreUiFactory<OxUnlockNodeAction>("863A5C45-6A5B-4E2F-A973-BA8F73A962E0"),
        coreUiFactory<OxLockMorphsAction>("D0239526-ECD7-4BCB-B772-F658F281D703"),
        coreUiFactory<OxUnlockMorphsAction>("CF56460A-B3B4-4477-B4B2-01E371FA3C84"),
        coreUiFactory<OxLockTransformsAction>("5C26D751-D736-4511-BF7F-35E96FE3C059"),
        coreUiFactory<OxUnlockTransformsAction>("05129BFA-5C51-4FEE-8351-5240A44F598A"),
        coreUiFactory<OxSymmetryAction>("2200C72F-80A8-4FEC-9BE1-1E8B7E3EF2E9"),
        coreUiFactory<OxMoveToFloorAction>("4F7C8AB3-ECEB-451F-B720-46B1F5E8326F"),
        coreUiFactory<OxFrameViewAction>("17ADACB5-4194-4A6A-8FAA-B0E1A90E8E08"),
        coreUiFactory<OxRenderAction>("5D0F3B62-8C1E-4F57-9A3D-2B6E7C4A9F10"),
        coreUiFactory<OxRenderSettingsAction>("5D0F3B62-8C1E-4F57-9A3D-2B6E7C4A9F11"),
        coreUiFactory<OxDevicesAction>("B7E2C4A1-3F58-4D96-8E0B-1A6C5D9F2E73"),
        coreUiFactory<OxViewLayoutAction>("2B4CA700-90C0-4CBB-AA16-5C472933A84A"),
        coreUiFactory<OxWhatsThisAction>("7B840D30-A062-4199-A5F9-47A0C1D69D7B"),
        coreUiFactory<OxMaterialPane>("A4E3B8C1-6F2D-4E7A-9B05-3C8D1E6F4A21"),
        coreUiFactory<OxMaterialPaneAction>("A4E3B8C1-6F2D-4E7A-9B05-3C8D1E6F4A22"),
        coreUiFactory<OxLibraryPane>("C83E2B57-1D44-4F0B-9E6A-27B5D9C4E811"),
        coreUiFactory<OxLibraryPaneAction>("C83E2B57-1D44-4F0B-9E6A-27B5D9C4E812"),
        coreUiFactory<OxTimePane>("5C0E29A2-7D3B-4E6B-9C7E-0E4C1B2A9F10"),
        coreUiFactory<OxTimePaneAction>("5C0E29A2-7D3B-4E6B-9C7E-0E4C1B2A9F11"),
        coreUiFactory<OxPickTool>("9C7D7FD4-8DBC-44CA-A3C9-F4F84D800FA8"),
        coreUiFactory<OxPickToolAction>("3F0B6E0A-5D2C-4B8E-9A71-6C4D2E8B1F35"),
        coreUiFactory<OxTransformTool>("6A1E3C52-9B47-4D0E-8F21-7C5B9E3A1D64"),
        coreUiFactory<OxTransformToolAction>("6A1E3C52-9B47-4D0E-8F21-7C5B9E3A1D65"),
        coreUiFactory<Ox3DViewAction>("6A1E3C52-9B47-4D0E-8F21-7C5B9E3A1D66"),
        // Property widgets, made by the class name OxProperty::getWidgetClass gives.
        coreUiFactory<OxBasicPropertyWgt>("0B7B2E51-6C1D-4F0A-8C55-3E1A9D6B2C01"),
        coreUiFactory<OxFloatPropertyWgt>("0B7B2E51-6C1D-4F0A-8C55-3E1A9D6B2C02"),
        coreUiFactory<OxIntPropertyWgt>("0B7B2E51-6C1D-4F0A-8C55-3E1A9D6B2C03"),
        coreUiFactory<OxEnumPropertyWgt>("0B7B2E51-6C1D-4F0A-8C55-3E1A9D6B2C04"),
        coreUiFactory<OxBoolPropertyWgt>("0B7B2E51-6C1D-4F0A-8C55-3E1A9D6B2C05"),
        coreUiFactory<OxColorPropertyWgt>("0B7B2E51-6C1D-4F0A-8C55-3E1A9D6B2C06"),
        coreUiFactory<OxStringPropertyWgt>("0B7B2E51-6C1D-4F0A-8C55-3E1A9D6B2C07"),
        coreUiFactory<OxNumericNodePropertyWgt>("0B7B2E51-6C1D-4F0A-8C55-3E1A9D6B2C08"),
    };
    // Only pointers are passed on. The array itself disappears when the function returns, but the
    // factories it points to are statics and stay valid.
    for (OxClassFactory* factory : factories)
        app->registerClassFactory(factory);
    // The application must already have its script engine when this runs, as the globals are set
    // on it directly.
    QScriptEngine* engine = app->getScriptEngine();
    // The names given here are what scripts write, so changing one breaks scripts that use it,
    // whatever the C++ class is called. newQObject is used with its default ownership, under which
    // the engine's garbage collector does not delete the wrapped object, even if a script
    // overwrites the global. Setting a property that already exists replaces its value.
    engine->globalObject().setProperty(QStringLiteral("MessageBox"), engine->newQObject(new OxScriptMessageBox(app)));
    engine->globalObject().setProperty(QStringLiteral("OxQuestions"), engine->newQObject(new OxScriptQuestions(app)));
}

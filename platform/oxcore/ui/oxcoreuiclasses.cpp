#include "oxcoreuiclasses.h"

#include "ox3dviewaction.h"
#include "oxapp.h"
#include "oxbasicpropertywgt.h"
#include "oxboolpropertywgt.h"
#include "oxcolorpropertywgt.h"
#include "oxenumpropertywgt.h"
#include "oxexitaction.h"
#include "oxfloatpropertywgt.h"
#include "oxframeviewaction.h"
#include "oxintpropertywgt.h"
#include "oxmemorizefigureaction.h"
#include "oxnewaction.h"
#include "oxopenaction.h"
#include "oxpicktool.h"
#include "oxpicktoolaction.h"
#include "oxredoaction.h"
#include "oxrenderaction.h"
#include "oxrendersettingsaction.h"
#include "oxrestorefigureaction.h"
#include "oxrestorefigureposeaction.h"
#include "oxsaveaction.h"
#include "oxsaveasaction.h"
#include "oxscriptmessagebox.h"
#include "oxscriptquestions.h"
#include "oxstringpropertywgt.h"
#include "oxtclassfactory.h"
#include "oxtransformtool.h"
#include "oxtransformtoolaction.h"
#include "oxundoaction.h"
#include "oxviewlayoutaction.h"
#include "oxwhatsthisaction.h"

#include <QScriptEngine>

namespace {
template <class T> OxClassFactory* coreUiFactory(const char* guid)
{
    static OxTClassFactory<T> factory(OxGUID::fromString(QLatin1String(guid)));
    return &factory;
}
} // namespace

void oxRegisterCoreUiClasses(OxApp* app)
{
    if (!app)
        return;
    OxClassFactory* factories[] = {
        coreUiFactory<OxNewAction>("C3A0F1D2-4B5E-4C6F-8A7B-9D0E1F2A3B41"),
        coreUiFactory<OxOpenAction>("C3A0F1D2-4B5E-4C6F-8A7B-9D0E1F2A3B42"),
        coreUiFactory<OxSaveAction>("C3A0F1D2-4B5E-4C6F-8A7B-9D0E1F2A3B43"),
        coreUiFactory<OxSaveAsAction>("C3A0F1D2-4B5E-4C6F-8A7B-9D0E1F2A3B44"),
        coreUiFactory<OxExitAction>("4D1E4384-5ED6-4A36-AA0D-811046BF7A90"),
        coreUiFactory<OxUndoAction>("57D6E13F-7E14-498B-AE71-55EFE063BA67"),
        coreUiFactory<OxRedoAction>("5AB5F0EE-269A-446C-997D-3774E8A9AAA1"),
        coreUiFactory<OxMemorizeFigureAction>("C3A0F1D2-4B5E-4C6F-8A7B-9D0E1F2A3B45"),
        coreUiFactory<OxRestoreFigureAction>("8CAD44CE-61D5-4201-BF84-1E330CE1045A"),
        coreUiFactory<OxRestoreFigurePoseAction>("E4DD68F5-49B1-45E1-AAB5-2A38BAE4A4F9"),
        coreUiFactory<OxFrameViewAction>("17ADACB5-4194-4A6A-8FAA-B0E1A90E8E08"),
        coreUiFactory<OxRenderAction>("5D0F3B62-8C1E-4F57-9A3D-2B6E7C4A9F10"),
        coreUiFactory<OxRenderSettingsAction>("5D0F3B62-8C1E-4F57-9A3D-2B6E7C4A9F11"),
        coreUiFactory<OxViewLayoutAction>("2B4CA700-90C0-4CBB-AA16-5C472933A84A"),
        coreUiFactory<OxWhatsThisAction>("7B840D30-A062-4199-A5F9-47A0C1D69D7B"),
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
    };
    for (OxClassFactory* factory : factories)
        app->registerClassFactory(factory);
    QScriptEngine* engine = app->getScriptEngine();
    engine->globalObject().setProperty(QStringLiteral("MessageBox"), engine->newQObject(new OxScriptMessageBox(app)));
    engine->globalObject().setProperty(QStringLiteral("OxQuestions"), engine->newQObject(new OxScriptQuestions(app)));
}

#pragma once

#include "oxbrickaction.h"
#include "oxpane.h"
#include "oxshaderbrick.h"
#include "oxteststubrenderer.h"

#include <QStringList>
#include <memory>

// A function brick whose parameters, property separation and action list
// each test sets up itself.
class OxWidgetTestBrick : public OxShaderBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxWidgetTestBrick();
    int type() const override { return 0; }
    QString getPreferredName() const override { return QStringLiteral("Widget Test"); }
    bool shouldSeperateLocalProperties() const override { return separate; }
    QStringList getBrickActionList() const override { return actions; }
    OxShaderString* getShaderCodeCall(const QStringList&, const QStringList&) const override { return nullptr; }

    bool separate = false;
    QStringList actions;
};

// A function brick with one float input "in" and one float output "out",
// made by its constructor so that copies made from settings have them too.
class OxWidgetTestChainBrick : public OxWidgetTestBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxWidgetTestChainBrick();
};

// A brick action that counts its living instances and keeps what it was given.
class OxWidgetTestAction : public OxBrickAction {
    Q_OBJECT
public:
    Q_INVOKABLE OxWidgetTestAction();
    ~OxWidgetTestAction() override;
    static int s_alive;
};

// An object of a class that is not a brick action, for the lookups that must refuse it.
class OxWidgetTestNotAnAction : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE OxWidgetTestNotAnAction() = default;
};

// A pane of the interface, named by clipboard texts that must not make one;
// it counts its constructions.
class OxWidgetTestPane : public OxPane {
    Q_OBJECT
public:
    Q_INVOKABLE OxWidgetTestPane() { ++s_made; }
    static int s_made;
};

// A renderer whose renders fail, for previews tested up to their render;
// its calls go to the renderer library, whose call log records them.
class OxPreviewFailingRenderer : public OxTestStubRenderer {
    Q_OBJECT
public:
    QString getName() const override { return QStringLiteral("Failing"); }
    bool render(OxRenderHandler*, OxCamera*, const OxRenderOptions&) override { return false; }
    bool isRendering() const override { return false; }
    bool customRender(OxRenderHandler*, OxCamera*, QList<OxLight*>&, QList<OxNode*>&, const OxRenderOptions&) override
    {
        return false;
    }
};

namespace oxtest {
// Registers the classes above once.
void registerBrickWidgetTestClasses();
// A brick of the staged brick library (loaded once) made by class name, or null.
std::unique_ptr<OxShaderBrick> makeLibraryBrick(const QString& className);
} // namespace oxtest

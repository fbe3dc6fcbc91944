#pragma once

#include "oxbakeroptions.h"
#include "oxteststubrenderer.h"

#include <QList>
#include <QSize>
#include <QStringList>

// The application's renderer as the baker finds it, by class name: records
// the bakes and conversions it is asked for (their names also go to `events`
// when given). A bake succeeds unless its number (from 1) is in `failing`;
// a conversion without waiting tells the baker found as
// "Ox3DelightTextureBaker" once the events run.
class OxDelightRenderer : public OxTestStubRenderer {
    Q_OBJECT
public:
    struct Call {
        QString kind;
        QSize size;
        QList<OxNode*> nodes;
        OxBakerOptions options;
        bool wait = false;
    };

    // The one registered with the render manager, its record emptied.
    static OxDelightRenderer* registered();

    QString getName() const override { return QStringLiteral("recording"); }
    bool render(OxRenderHandler*, OxCamera*, const OxRenderOptions&) override { return false; }
    bool customRender(OxRenderHandler*, OxCamera*, QList<OxLight*>&, QList<OxNode*>&, const OxRenderOptions&) override
    {
        return false;
    }
    bool isRendering() const override { return false; }
    bool bake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options) override;
    bool autoBake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options) override;
    void saveBakeImage(const OxBakerOptions& options, bool wait) override;

    QList<Call> bakes() const;
    QList<Call> conversions() const;

    QList<Call> calls;
    QList<int> failing;
    QStringList* events = nullptr;

private:
    bool record(const QString& kind, OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes,
                const OxBakerOptions& options);
};

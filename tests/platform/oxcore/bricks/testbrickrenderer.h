/*
 * Stands in where render settings need a renderer but nothing is to be drawn: both render calls
 * just return false.
 */
#pragma once

#include "oxnode.h"
#include "oxteststubrenderer.h"

namespace oxtest {

// A renderer whose current node the test chooses.
class OxTestBrickRenderer : public OxTestStubRenderer {
public:
    // Null until a test sets it; the renderer neither creates nor deletes it.
    OxNode* node = nullptr;
    OxNode* getCurrentNode() const override { return node; }
    QString getName() const override { return QStringLiteral("brick test"); }
    bool render(OxRenderHandler*, OxCamera*, const OxRenderOptions&) override { return false; }
    bool customRender(OxRenderHandler*, OxCamera*, QList<OxLight*>&, QList<OxNode*>&, const OxRenderOptions&) override
    {
        return false;
    }
    bool isRendering() const override { return false; }
};

} // namespace oxtest

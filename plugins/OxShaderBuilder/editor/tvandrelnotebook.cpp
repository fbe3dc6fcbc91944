#include "tvandrelnotebook.h"

#include "oxshaderdesignerui.h"
#include "vdshaderdef.h"

namespace {
TVandrelNotebook::Maker g_maker = nullptr;
}

TVandrelNotebook::TVandrelNotebook(QWidget* pane)
    : QTabWidget(pane), m_catalog(new QWidget), m_designer(new QWidget),
      m_resetEntry(std::make_unique<VDShaderDef>(QStringLiteral("Reset Shader"), QStringLiteral("Reset Shader"),
                                                 QStringLiteral("<>"), VDShaderDef::CategoryFolder))
{
    addTab(m_catalog, tr("Catalog"));
    addTab(m_designer, tr("Designer"));
    connect(this, qOverload<int>(&QTabWidget::currentChanged), this, [this](int index) { emit currentChanged(widget(index)); });
}

TVandrelNotebook::~TVandrelNotebook() = default;

void TVandrelNotebook::setMaker(Maker maker)
{
    g_maker = maker;
}

TVandrelNotebook* TVandrelNotebook::create(QWidget* pane)
{
    return g_maker ? g_maker(pane) : new TVandrelNotebook(pane);
}

void TVandrelNotebook::applyShader(VDShaderDef*, int) {}

bool TVandrelNotebook::isDesignerModified() const
{
    const OxShaderDesignerUI* designer = designerUI();
    return designer && designer->isModified();
}

/*
 * Lets the user pick a renderer and edit its options in one dialog. The combo box is filled in the
 * manager's order, so its index is also the manager's renderer index. Each change swaps in the
 * chosen renderer's frame, and apply() commits the renderer and then the frame.
 */
#include "oxrendersettingsdlg.h"

#include "oxoptionsframe.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

OxRenderSettingsDlg::OxRenderSettingsDlg(OxRenderMgr* manager, QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("RenderSettings")), m_manager(manager), m_renderers(new QComboBox(this)),
      m_frameArea(new QVBoxLayout)
{
    setWindowTitle(tr("Render Settings"));
    m_renderers->setObjectName(QStringLiteral("renderer"));
    for (int i = 0; i < manager->getNumRenderers(); ++i)
        m_renderers->addItem(manager->getRenderer(i)->getName());
    auto* choice = new QFormLayout;
    choice->addRow(tr("Renderer:"), m_renderers);
    addLayout(choice);
    m_frameArea->setContentsMargins(0, 0, 0, 0);
    addLayout(m_frameArea, 1);
    // indexOf() gives -1 when the active renderer is not in the list; the first entry is chosen
    // then.
    m_renderers->setCurrentIndex(qMax(0, manager->getRenderers().indexOf(manager->getActiveRenderer())));
    // Called by hand because the signal is connected only afterwards, so the first frame is built
    // exactly once.
    showRenderer(m_renderers->currentIndex());
    connect(m_renderers, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &OxRenderSettingsDlg::showRenderer);
}

OxRenderer* OxRenderSettingsDlg::getChosenRenderer() const
{
    return m_manager->getRenderer(m_renderers->currentIndex());
}

void OxRenderSettingsDlg::showRenderer(int index)
{
    // Deleting the old frame also takes it out of the layout; edits in it that were not applied
    // are lost.
    delete m_frame;
    m_frame = nullptr;
    if (OxRenderer* renderer = m_manager->getRenderer(index))
        m_frame = renderer->getOptionsFrame();
    if (m_frame) {
        m_frameArea->addWidget(m_frame, 1);
        // Added to a dialog already on the screen, a widget shows only when told.
        m_frame->show();
    }
    adjustSize();
}

void OxRenderSettingsDlg::apply()
{
    OxRenderer* renderer = getChosenRenderer();
    if (!renderer)
        return;
    m_manager->chooseRenderer(renderer);
    if (m_frame && m_frame->applyValid())
        m_frame->applyChanges();
}

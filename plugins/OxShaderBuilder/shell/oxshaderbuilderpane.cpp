/*
 * Hosts the notebook and registers itself with the plug-in as the current pane, keeping the pane
 * before it as a fallback. Entering the designer page loads the selected definition unless there
 * are unsaved edits; leaving it with unsaved edits asks about saving them.
 */
#include "oxshaderbuilderpane.h"

#include "oxactionmenu.h"
#include "oxapp.h"
#include "oxshaderdesignerui.h"
#include "tvandrelnotebook.h"
#include "tvandrelplugin.h"

#include <QApplication>
#include <QVBoxLayout>

OxShaderBuilderPane::OxShaderBuilderPane() : TVandrelPaneBase(tr("Shader Builder")), m_notebook(TVandrelNotebook::create(this))
{
    auto* layout = new QVBoxLayout(this);
    m_notebook->setMinimumSize(500, 300);
    connect(m_notebook, qOverload<QWidget*>(&TVandrelNotebook::currentChanged), this,
            &OxShaderBuilderPane::notebookCurrentChanged);
    layout->addWidget(m_notebook);
    setMinimumSize(minimumSizeHint());
    if (TVandrelPlugIn* plugIn = TVandrelPlugIn::instance) {
        // Must come before the next assignment, which overwrites the pane that the destructor
        // later hands the role back to. Only one step back is remembered.
        plugIn->m_previousPane = plugIn->m_currentPane;
        plugIn->m_currentPane = this;
    }
}

OxShaderBuilderPane::~OxShaderBuilderPane()
{
    TVandrelPlugIn* plugIn = TVandrelPlugIn::instance;
    if (!plugIn)
        return;
    if (plugIn->m_currentPane == this) {
        plugIn->m_currentPane = plugIn->m_previousPane;
        plugIn->m_previousPane = nullptr;
    }
    // A pane that dies as the mere fallback has to be cleared too, or a dangling pointer could
    // later become the current pane.
    if (plugIn->m_previousPane == this)
        plugIn->m_previousPane = nullptr;
}

void OxShaderBuilderPane::notebookCurrentChanged()
{
    OxShaderDesignerUI* designer = m_notebook->designerUI();
    if (m_notebook->currentWidget() == m_notebook->designerPage()) {
        // Loading now would replace the unsaved edits, so the designer keeps what it shows.
        if (!designer || designer->isModified())
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        VDShaderDef* definition = m_notebook->selectedDefinition();
        // With no definition selected, the shown category is loaded in its place.
        designer->loadShaderDef(definition ? definition : m_notebook->shownCategory(), m_notebook->userBlocks());
        QApplication::restoreOverrideCursor();
        return;
    }
    if (!designer || !designer->isModified())
        return;
    QWidget* parent = oxApp ? oxApp->getDialogParent() : nullptr;
    // When the question is not settled, the user goes back to the designer page, provided it is
    // still in the notebook.
    if (!designer->querySaveChanges(parent) && m_notebook->indexOf(m_notebook->designerPage()) >= 0)
        m_notebook->setCurrentWidget(m_notebook->designerPage());
}

void OxShaderBuilderPane::buildOptionsMenu(OxActionMenu* menu)
{
    menu->insertAction(QStringLiteral("OxSBResetShaderAction"));
    menu->insertSeparator();
    menu->insertAction(QStringLiteral("OxSBRestoreShaderNetworksAction"));
}

int OxShaderBuilderPane::getOptionsMenuVersion()
{
    return 5;
}

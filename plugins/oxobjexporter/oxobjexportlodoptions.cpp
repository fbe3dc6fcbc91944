/*
 * Builds a page around a button group whose list is filled from the scene while the page is
 * constructed, and passes later requests for LOD records straight to that list.
 */
#include "oxobjexportlodoptions.h"

#include "oxlodsettingsbuttongroup.h"
#include "oxlodsettingslistview.h"

#include <QGridLayout>
#include <QStyle>

OxObjExportLodOptions::OxObjExportLodOptions(QWidget* parent)
    : OxFileIOFrame(tr("LOD Levels"), parent, QStringLiteral("OBJExLodTab"))
{
    // Margin and spacing both come from the style's own custom metric, so they follow the style.
    const int margin = style()->pixelMetric(QStyle::PM_CustomBase, nullptr, this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(margin);
    m_lodPage = new OxLodSettingsButtonGroup(this, QStringLiteral("OBJExLodOptions"));
    grid->addWidget(m_lodPage, 0, 0);
    m_lodPage->getListView()->fillFromScene();
    setMinimumSize(375, 200);
}

void OxObjExportLodOptions::getLodSettings(OxTArray<OxLodSetting>& out, bool changedOnly) const
{
    m_lodPage->getListView()->getLodSettings(out, changedOnly);
}

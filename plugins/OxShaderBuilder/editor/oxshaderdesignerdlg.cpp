/*
 * Hosts the designer in a dialog: builds it on a content widget, has its preview create a viewport
 * and hands that preview to the shader editor. Closing goes through done(), which asks about
 * unsaved changes first.
 */
#include "oxshaderdesignerdlg.h"

#include "oxshaderdesignerui.h"
#include "tshadereditor.h"
#include "tshaderpreview.h"

#include <QVBoxLayout>

OxShaderDesignerDlg::OxShaderDesignerDlg(QWidget* parent) : OxBasicDialog(parent, QStringLiteral("OxShaderDesignerDlg"))
{
    setObjectName(QStringLiteral("OxShaderDesignerDlg"));
    setWindowTitle(tr("Shader Builder : Designer"));
    setSizeGripEnabled(true);
    auto* content = new QWidget;
    ui = std::make_unique<OxShaderDesignerUI>(content);
    addWidget(content, 1);

    TShaderPreview* preview = ui->getPreview();
    preview->createViewport();
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    preview->setMinimumSize(240, 240);
    preview->resize(QSize(240, 240).expandedTo(minimumSizeHint()));
    ui->getShaderEditor()->setPreviewHolder(preview);

    ui->setTabTitles();
    resize(QSize(720, 549).expandedTo(minimumSizeHint()));
    connect(this, &QDialog::accepted, this, &OxShaderDesignerDlg::doAccept);
    connect(this, &QDialog::rejected, this, &OxShaderDesignerDlg::doReject);
}

OxShaderDesignerDlg::~OxShaderDesignerDlg() = default;

void OxShaderDesignerDlg::doAccept()
{
    close();
}

void OxShaderDesignerDlg::doReject()
{
    close();
}

void OxShaderDesignerDlg::done(int result)
{
    // Returning before the base call leaves the dialog open. A discard clears the modified flag,
    // so a later pass through here does not ask again.
    if (ui->isModified() && !ui->querySaveChanges(this))
        return;
    OxBasicDialog::done(result);
}

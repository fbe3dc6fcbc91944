#include "oxeditorcolorsdlg.h"

#include "editorcolortable.h"
#include "oxapp.h"
#include "oxcolorwgt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>

OxEditorColorsDlg::OxEditorColorsDlg(QWidget* parent)
    : OxBasicDialog(parent ? parent : oxApp->getDialogParent(), QStringLiteral("OxEditorColorsDlg"))
{
    setWindowTitle(QStringLiteral("Designer : colors"));
    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    grid->setColumnStretch(1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Input/Output Type:")), 0, 0, 1, 2);
    for (int entry = 0; entry < EditorColor::Count; ++entry) {
        auto* label = new QLabel(editorColorName(entry));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, entry + 1, 0);
        m_colors.append(new OxColorWgt(editorColor(entry)));
        grid->addWidget(m_colors.last(), entry + 1, 1);
    }
    addWidget(table);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void OxEditorColorsDlg::apply()
{
    for (int entry = 0; entry < EditorColor::Count; ++entry)
        editorColor(entry) = m_colors[entry]->getValue();
    writeEditorSettings();
}

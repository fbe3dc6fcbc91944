/*
 * Fills a combo box with brick-user kinds and keeps the suggested name in step with the choice.
 */
#include "oxshadermixerchooser.h"

#include "ioxbrickuser.h"
#include "oxshadermixerpanemainwgt.h"

#include <QComboBox>
#include <QLineEdit>

OxShaderMixerChooser::OxShaderMixerChooser(const QString& title, const QList<IOxBrickUser*>& kinds,
                                           OxShaderMixerPaneMainWgt* main, QWidget* parent)
    : QDialog(parent), m_main(main)
{
    qRegisterMetaType<IOxBrickUser*>("IOxBrickUser*");
    setupUi(this);
    setWindowTitle(title);
    // Each item carries its kind's pointer, which selectedKind reads back.
    for (IOxBrickUser* kind : kinds)
        selectionBox->addItem(kind->getTypeName(), QVariant::fromValue(kind));
    connect(selectionBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &OxShaderMixerChooser::updateDefaultName);
    // The signal was connected after filling, so the first name is set here.
    updateDefaultName();
}

IOxBrickUser* OxShaderMixerChooser::selectedKind() const
{
    // An empty box yields an invalid variant, hence null.
    return selectionBox->currentData(Qt::UserRole).value<IOxBrickUser*>();
}

void OxShaderMixerChooser::updateDefaultName()
{
    IOxBrickUser* kind = selectedKind();
    if (kind && m_main)
        nameBox->setText(m_main->uniqueUserName(kind->getTypeName()));
}

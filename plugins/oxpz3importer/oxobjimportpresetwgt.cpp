/*
 * Builds the four nested reading switches and keeps them in step with the import settings. Values
 * reach the boxes in updateInterface and come back in getSettingsFromInterface, both through the
 * same four keys. Each box reports a change through presetOptionsChanged, which updateInterface
 * can silence while it sets the boxes.
 */
#include "oxobjimportpresetwgt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "oxsettings.h"

#include "oxobjimportkeys.h"

namespace {
// Checks or unchecks a box to match its key (default true), only when it differs.
template <class Box> void showValue(Box* box, const OxSettings& settings, const char* key)
{
    const bool value = settings.getBoolValue(QLatin1String(key), true);
    if (box->isChecked() != value)
        box->setChecked(value);
}
} // namespace

OxObjImportPresetWgt::OxObjImportPresetWgt(QWidget* parent, const QString& name)
    : OxFileIOPresetWidget(parent, Import, QString(), name)
{
    // Unchecking a box disables what is inside it; the inner values are kept.
    m_groupsBox = makeGroupBox(tr("Read Groups (g)"));
    addWidget(m_groupsBox);
    auto* groupsLayout = new QVBoxLayout(m_groupsBox);
    m_uvBox = makeCheckBox(tr("Read UV Coordinates (vt)"));
    // The box was made without a parent. This layout is installed on m_groupsBox, so adding the
    // box makes it a child of m_groupsBox, which also deletes it.
    groupsLayout->addWidget(m_uvBox);
    m_surfacesBox = makeGroupBox(tr("Read Surfaces (usemtl)"));
    groupsLayout->addWidget(m_surfacesBox);
    auto* surfacesLayout = new QVBoxLayout(m_surfacesBox);
    m_materialLibraryBox = makeCheckBox(tr("Read Material Library (mtllib & .mtl)"));
    surfacesLayout->addWidget(m_materialLibraryBox);
}

QGroupBox* OxObjImportPresetWgt::makeGroupBox(const QString& title)
{
    auto* box = new QGroupBox(title);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setCheckable(true);
    box->setChecked(true);
    // Connected after setChecked, so that setting the initial state does not trigger
    // presetOptionsChanged while the constructor is still making the other boxes.
    connect(box, &QGroupBox::toggled, this, &OxObjImportPresetWgt::presetOptionsChanged);
    return box;
}

QCheckBox* OxObjImportPresetWgt::makeCheckBox(const QString& text)
{
    auto* box = new QCheckBox(text);
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this, &OxObjImportPresetWgt::presetOptionsChanged);
    return box;
}

void OxObjImportPresetWgt::getSpecificDefaults(OxSettings& settings, bool forPreset) const
{
    using namespace OxObjImportKeys;
    for (const char* key : {IncludeG, IncludeVT, IncludeUsemtl, IncludeMtllib})
        settings.setBoolValue(QLatin1String(key), true);
    OxFileIOPresetWidget::getSpecificDefaults(settings, forPreset);
}

void OxObjImportPresetWgt::getSettingsFromInterface(OxSettings& settings) const
{
    using namespace OxObjImportKeys;
    // isChecked does not depend on a box being enabled: with groups unchecked and UVs checked,
    // IncludeG is stored as false and IncludeVT still as true.
    settings.setBoolValue(QLatin1String(IncludeG), m_groupsBox->isChecked());
    settings.setBoolValue(QLatin1String(IncludeVT), m_uvBox->isChecked());
    settings.setBoolValue(QLatin1String(IncludeUsemtl), m_surfacesBox->isChecked());
    settings.setBoolValue(QLatin1String(IncludeMtllib), m_materialLibraryBox->isChecked());
}

void OxObjImportPresetWgt::updateInterface(const OxSettings& settings, bool blockSignals)
{
    using namespace OxObjImportKeys;
    // All four are blocked before the first one changes, so with blockSignals true no
    // presetOptionsChanged arrives while the boxes hold a mix of old and new values.
    const QList<QObject*> boxes{m_groupsBox, m_uvBox, m_surfacesBox, m_materialLibraryBox};
    for (QObject* box : boxes)
        box->blockSignals(blockSignals);
    showValue(m_groupsBox, settings, IncludeG);
    showValue(m_uvBox, settings, IncludeVT);
    showValue(m_surfacesBox, settings, IncludeUsemtl);
    showValue(m_materialLibraryBox, settings, IncludeMtllib);
    // Signals are switched on again whatever blockSignals was.
    for (QObject* box : boxes)
        box->blockSignals(false);
}

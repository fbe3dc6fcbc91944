// The render editor's Orientation page and blend options.
#include "luedittexturedlg.h"

#include "lublendoptions.h"
#include "luimagelayer.h"
#include "lusliderfactory.h"
#include "oxfloatproperty.h"
#include "oxfloatslider.h"
#include "oxq3buttongroup.h"
#include "oxq3popupmenu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Builds the orientation and blend controls of the dialog and turns their signals into layer
// settings or blend members. Flip and rotate go straight into the active layer and are followed by
// updateResult, while the blend slots store their value in a member and call resultChanged.
// blendLayers is where the stored range and alignment reach the pixel work; strength and mode come
// to it as arguments. The builders call the slots directly for the starting choices, so the stored
// state matches the controls before the user touches anything.
const char* const blendTypeHelp =
    QT_TRANSLATE_NOOP("LuEditTextureDlg", "<b>Blend Type:</b><br>Several types of Blends are available. Use the drop "
                                          "menu to select the type of blend you would like to  apply.");
const char* const strengthHelp = QT_TRANSLATE_NOOP(
    "LuEditTextureDlg", "<b>Strength:</b><br>Adjust the slider to determine how strongly the blend will be applied.");
const char* const rangeHelp = QT_TRANSLATE_NOOP(
    "LuEditTextureDlg",
    "<b>Start and End:</b><br>For Horizontal and Vertical blends, these sliders adjust the starting and ending "
    "positions where the blend will occur. Below the Start value, the Primary image will be displayed, and above the "
    "End value the Secondary image will be used.<br><br>The blend will occur between the two settings, so wider "
    "settings will produce wide, smooth blend areas, while adjusting the values closer togeather will produce "
    "shorter, sharper blend areas.");

// No id is passed with a button, so the number a click reports comes from the group. The callers
// treat id 0 as the first text, None, so keep that entry first. The buttons are children of the
// group and are deleted with it.
OxQ3ButtonGroup* radioGroup(const QString& title, const QStringList& texts, QWidget* parent)
{
    auto* group = new OxQ3ButtonGroup(title, Qt::Vertical, parent);
    group->layout()->setContentsMargins(5, 5, 5, 5);
    group->layout()->setSpacing(5);
    for (const QString& text : texts)
        group->addButton(new QRadioButton(text, group));
    return group;
}

} // namespace

// An active layer must exist before this page is built, because the slots called below use
// activeLayer() without a null test. newPage hands back the page's layout through box.
QWidget* LuEditTextureDlg::buildOrientationPage(QWidget* parent)
{
    QVBoxLayout* box = nullptr;
    QWidget* page = newPage(parent, QStringLiteral("luOrientationWidget"), box);
    box->setAlignment(Qt::AlignTop);
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignTop);
    box->addLayout(row);

    flipGroup = radioGroup(tr("Flip"), {tr("None"), tr("Horizontal"), tr("Vertical")}, page);
    flipGroup->setWhatsThis(tr("<b>Flip:</b><br>Flip the active image horizontally or vertically"));
    connect(flipGroup, &OxQ3ButtonGroup::idClicked, this, &LuEditTextureDlg::slotFlipDirChanged);
    row->addWidget(flipGroup);
    flipGroup->setCheckedId(0);
    // The direct call puts the layer at flip 0 whether or not setCheckedId makes the group report
    // a click.
    slotFlipDirChanged(0);

    rotateGroup = radioGroup(tr("Rotate"), {tr("None"), tr("90 degrees"), tr("180 degrees"), tr("270 degrees")}, page);
    rotateGroup->setWhatsThis(tr("<b>Rotate:</b><br>Rotate the active image."));
    connect(rotateGroup, &OxQ3ButtonGroup::idClicked, this, &LuEditTextureDlg::slotRotStepChanged);
    row->addWidget(rotateGroup);
    rotateGroup->setCheckedId(0);
    slotRotStepChanged(0);

    box->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    return page;
}

// Changes only the layer that is active now, then refreshes the result from it.
void LuEditTextureDlg::slotFlipDirChanged(int newType)
{
    activeLayer()->setFlipDir(newType);
    updateResult();
}

void LuEditTextureDlg::slotRotStepChanged(int newType)
{
    activeLayer()->setRotStep(newType);
    updateResult();
}

void LuEditTextureDlg::connectIdMenu(QMenu* menu, QPushButton* button, void (LuEditTextureDlg::*slot)(int))
{
    // A choice names the button after the entry; direct calls of the slot
    // leave the text alone.
    connect(menu, &QMenu::triggered, this, [this, button, slot](QAction* entry) {
        {
            // The inner block ends the guard before the slot runs, so the refresh that the slot
            // asks for happens outside it.
            UpdateGuard guard(this);
            button->setText(entry->text());
        }
        (this->*slot)(entry->data().toInt());
    });
}

QWidget* LuEditTextureDlg::buildBlendOptions(QWidget* parent)
{
    QVBoxLayout* box = nullptr;
    QWidget* widget = newPage(parent, QStringLiteral("luBlendWidget"), box, 1, 3);
    box->setAlignment(Qt::AlignTop);

    auto* group = new QGroupBox(QStringLiteral("Blend Options"), widget);
    group->setObjectName(QStringLiteral("luBlendWidgetGB"));
    group->setAlignment(Qt::AlignHCenter);
    group->setFixedHeight(180);
    group->setWhatsThis(tr("<b>Blend Options:</b><br>Select the desired Blend type from the drop menu, and options and "
                           "sliders will be displayed depending on the type selected."));
    auto* groupBox = new QVBoxLayout(group);
    groupBox->setContentsMargins(5, 5, 5, 5);
    groupBox->setSpacing(5);
    auto* grid = new QGridLayout;
    groupBox->addLayout(grid);

    auto* typeLabel = new QLabel(tr("Type:"), group);
    typeLabel->setWhatsThis(tr(blendTypeHelp));
    grid->addWidget(typeLabel, 0, 0);
    auto* typeButton = new QPushButton(tr("Type"), group);
    typeButton->setAutoDefault(false);
    typeButton->setFixedWidth(90);
    typeButton->setWhatsThis(tr(blendTypeHelp));
    auto* typeMenu = new OxQ3PopupMenu(typeButton);
    // These ids become blendType unchanged, and blendTypeChanged tests for 1 and 2 by number, so
    // renumbering an entry means changing that test too.
    typeMenu->insertItem(tr("None"), 0);
    typeMenu->addSeparator();
    typeMenu->insertItem(tr("Horizontal"), 1);
    typeMenu->insertItem(tr("Vertical"), 2);
    typeMenu->addSeparator();
    typeMenu->insertItem(tr("Multiply"), 3);
    typeMenu->insertItem(tr("Add"), 4);
    typeMenu->insertItem(tr("Subtract"), 5);
    typeMenu->addSeparator();
    typeMenu->insertItem(tr("Alpha"), 6);
    typeMenu->insertItem(tr("Overlay"), 7);
    typeButton->setMenu(typeMenu);
    connectIdMenu(typeMenu, typeButton, &LuEditTextureDlg::blendTypeChanged);
    grid->addWidget(typeButton, 0, 1);
    typeButton->setText(tr("None"));
    // Stores type 0 before the range sliders are built; setBlendRangeHidden does nothing while its
    // widget pointer is null.
    blendTypeChanged(0);

    auto* strengthLabel = new QLabel(tr("Strength:"), group);
    strengthLabel->setWhatsThis(tr(strengthHelp));
    grid->addWidget(strengthLabel, 1, 0);
    OxFloatSlider* strength = createFloatSlider(group, 0.0f, 1.0f, blendStrength);
    strength->setSensitivity(0.01f);
    strength->setLabel(tr("Strength:"));
    strength->setShowLabel(true);
    strength->setWhatsThis(tr(strengthHelp));
    // The slider shows its own label over the one beneath it.
    strength->setAutoFillBackground(true);
    // Connected after the slider has its starting value, so creating it does not run the slot.
    connect(strength, &OxFloatSlider::valueChanged, this, &LuEditTextureDlg::blendStrengthChanged);
    grid->addWidget(strength, 1, 0, 2, 2);

    // The range block takes grid rows 3 and 4 below the strength slider's 1 and 2, the stretch
    // sits in row 5, and alignment takes 6 and 7.
    grid->addWidget(buildBlendRange(group), 3, 0, 2, 2);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), 5, 0, 1, 2);
    grid->addWidget(buildAlignOptions(group), 6, 0, 2, 2);
    box->addWidget(group);
    // Repeated because the range widget now exists: type 0 is neither 1 nor 2, so this call hides
    // the sliders.
    blendTypeChanged(0);
    return widget;
}

QWidget* LuEditTextureDlg::buildBlendRange(QWidget* parent)
{
    // Kept in a member so that setBlendRangeHidden can show or hide both rows in one step.
    blendRangeWidget = new QWidget(parent);
    auto* grid = new QGridLayout(blendRangeWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    // The texts are only marked for translation here; tr looks them up in the loop. The values are
    // read once, as the sliders' starting positions.
    const struct {
        const char* text;
        float value;
        void (LuEditTextureDlg::*slot)(float);
    } rows[] = {{QT_TR_NOOP("Start:"), blendMin, &LuEditTextureDlg::blendMinChanged},
                {QT_TR_NOOP("End:"), blendMax, &LuEditTextureDlg::blendMaxChanged}};
    for (int row = 0; row < 2; ++row) {
        auto* label = new QLabel(tr(rows[row].text), blendRangeWidget);
        label->setWhatsThis(tr(rangeHelp));
        grid->addWidget(label, row, 0);
        OxFloatSlider* slider = createFloatSlider(blendRangeWidget, 0.0f, 1.0f, rows[row].value);
        slider->setWhatsThis(tr(rangeHelp));
        connect(slider, &OxFloatSlider::valueChanged, this, rows[row].slot);
        grid->addWidget(slider, row, 1);
    }
    return blendRangeWidget;
}

void LuEditTextureDlg::blendTypeChanged(int menuId)
{
    blendType = menuId;
    // Only Horizontal (1) and Vertical (2) use the range. Multiply, id 3, differs from both, so
    // the condition is true and the sliders are hidden.
    setBlendRangeHidden(menuId != 1 && menuId != 2);
    resultChanged();
}

void LuEditTextureDlg::blendStrengthChanged(float blendStrength)
{
    // The parameter hides the member of the same name, so this-> is needed for the value to be
    // stored.
    this->blendStrength = blendStrength;
    resultChanged();
}

// The parameter is the new start value, despite its name. The slot keeps blendMin <= blendMax by
// stopping the start at the end: with an end of 0.6, a drag to 0.8 stores 0.6 and moves the slider
// back there.
void LuEditTextureDlg::blendMinChanged(float blendStrength)
{
    blendMin = blendStrength;
    if (blendMax < blendMin) {
        UpdateGuard guard(this);
        blendMin = blendMax;
        // A direct call has no sender; the member is still limited, but no slider is moved. If
        // setValue signals again, the nested call finds the two values equal and does not correct
        // a second time.
        if (auto* slider = qobject_cast<OxFloatSlider*>(sender()))
            slider->setValue(blendMax);
    }
    resultChanged();
}

void LuEditTextureDlg::blendMaxChanged(float blendStrength)
{
    blendMax = blendStrength;
    if (blendMin > blendMax) {
        UpdateGuard guard(this);
        blendMax = blendMin;
        if (auto* slider = qobject_cast<OxFloatSlider*>(sender()))
            slider->setValue(blendMin);
    }
    resultChanged();
}

void LuEditTextureDlg::blendPropStrengthChanged()
{
    // Only a script's float property sends this; a plain call has no value.
    if (auto* property = qobject_cast<OxFloatProperty*>(sender())) {
        // Only the member is updated; the strength slider is not moved from here.
        blendStrength = property->getValue();
        resultChanged();
    }
}

void LuEditTextureDlg::blendAlignChangedH(int choice)
{
    blendAlignH = choice;
    resultChanged();
}

void LuEditTextureDlg::blendAlignChangedV(int choice)
{
    blendAlignV = choice;
    resultChanged();
}

// Returns without touching the result if a pointer is null. Strength and mode are taken from the
// arguments, not from blendStrength and blendType, so a caller can blend with other values than
// the dialog's current ones.
void LuEditTextureDlg::blendLayers(const QImage* primary, const QImage* secondary, QImage* result, float strength, int mode) const
{
    if (!primary || !secondary || !result)
        return;
    LuBlendOptions options;
    options.rangeMin = blendMin;
    options.rangeMax = blendMax;
    options.alignH = blendAlignH;
    options.alignV = blendAlignV;
    blendPictures(*primary, *secondary, *result, strength, mode, options);
}

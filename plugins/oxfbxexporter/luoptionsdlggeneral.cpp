// The "General" page of the FBX options: file, scene, texture, figure and
// miscellaneous choices in their groups.
#include "luoptionsdlg.h"

#include "oxq3buttongroup.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Used both as the margin on all four sides of a group and as the gap between its controls.
const int kGroupMargin = 5;

// Works on a layout that already exists, so it serves both the groups made by columnGroup and the
// button group, which brings its own. The object name is copied from the title, so the title has
// to be set before this call.
void spaceGroup(QGroupBox* group, QBoxLayout* layout)
{
    layout->setContentsMargins(kGroupMargin, kGroupMargin, kGroupMargin, kGroupMargin);
    layout->setSpacing(kGroupMargin);
    group->setObjectName(group->title());
}

// A titled group with its controls in a column.
QGroupBox* columnGroup(const QString& title, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    // Constructing the layout with the group as its parent also installs it there, which is what
    // lets groupColumn find it later through layout().
    spaceGroup(group, new QVBoxLayout(group));
    return group;
}

// The cast is unchecked, so the group must already have a box layout. That holds for groups from
// columnGroup, which install a QVBoxLayout, and is relied on for the export type group too.
QBoxLayout* groupColumn(QGroupBox* group)
{
    return static_cast<QBoxLayout*>(group->layout());
}

void addRadio(OxQ3ButtonGroup* group, const QString& caption, const QString& help, bool visible)
{
    auto* radio = new QRadioButton(caption, group);
    radio->setObjectName(caption);
    radio->setWhatsThis(help);
    // The button joins the group whether or not it will be visible, so a hidden format is still a
    // member of the group and only its widget is out of sight.
    group->addButton(radio);
    radio->setVisible(visible);
}

} // namespace

QCheckBox* LuOptionsDlg::addCheckBox(QGroupBox* group, const QString& caption, const QString& help, void (LuOptionsDlg::*slot)())
{
    auto* box = new QCheckBox(caption, group);
    box->setObjectName(caption);
    box->setWhatsThis(help);
    // The connection is to clicked(), which the user's action triggers but setChecked() does not.
    // updateControls can therefore set these boxes without calling the slot. The slot can find the
    // box through sender(), as slotExportBinary and slotEmbedTextures do.
    connect(box, &QCheckBox::clicked, this, slot);
    groupColumn(group)->addWidget(box);
    return box;
}

void LuOptionsDlg::addOptionBoxes(QGroupBox* group, std::initializer_list<OptionBox> boxes)
{
    // Each row carries the address of a member pointer, and the new box is written through it, so
    // the member is usable once this returns. Captions are used as they are and double as object
    // names. Only the help is translated here, which is why callers mark it with QT_TR_NOOP: the
    // text must be known to the translation tools although tr() receives a variable.
    for (const OptionBox& row : boxes)
        *row.box = addCheckBox(group, QLatin1String(row.caption), tr(row.help), &LuOptionsDlg::slotOptChanged);
}

// Stacks two rows of groups, file type and scene above texture, figure and miscellaneous, with the
// defaults button below. The group builders fill the member pointers that updateControls and
// readControls use without null checks, so each of them has to run before either of those two is
// called.
QWidget* LuOptionsDlg::createGeneralPage(QWidget* parent)
{
    generalPage = new QWidget(parent);
    generalPage->setObjectName(QStringLiteral("General"));
    auto* page = new QVBoxLayout(generalPage);
    page->setContentsMargins(5, 5, 5, 5);
    page->setSpacing(5);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(createExportTypeGroup(generalPage));
    top->addWidget(createSceneGroup(generalPage));
    page->addLayout(top);
    page->addSpacing(10);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->addWidget(createTextureGroup(generalPage));
    bottom->addWidget(createFigureGroup(generalPage));
    bottom->addWidget(createMiscGroup(generalPage));
    page->addLayout(bottom);
    page->addSpacing(5);
    auto* defaults = new QPushButton(QStringLiteral("Set To Defaults"), generalPage);
    defaults->setObjectName(defaults->text());
    defaults->setWhatsThis(tr("<b>Set To Defaults:</b><br>Sets all the options to there default values."));
    // slotSetDefaults resets the options object and then refreshes the page, so the button itself
    // does not touch the controls.
    connect(defaults, &QPushButton::clicked, this, &LuOptionsDlg::slotSetDefaults);
    page->addWidget(defaults);
    return generalPage;
}

QGroupBox* LuOptionsDlg::createExportTypeGroup(QWidget* parent)
{
    // The member is set first because the rest of the function, and the helpers it calls, add
    // their controls to this group. Radio buttons, check boxes and the version row all share its
    // one column, in the order they are added.
    exportTypeGroup = new OxQ3ButtonGroup(QStringLiteral("Export File Type"), Qt::Vertical, parent);
    spaceGroup(exportTypeGroup, groupColumn(exportTypeGroup));
    exportTypeGroup->setWhatsThis(tr("<b>File Formats:</b><br>"));
    // The slot stores a clicked format at once, while readControls later derives it again from the
    // checked id: 1 stays 1, and any other id becomes 0.
    connect(exportTypeGroup, &OxQ3ButtonGroup::idClicked, this, &LuOptionsDlg::slotExportTypeChanged);
    addRadio(exportTypeGroup, QStringLiteral("Standard Motion Builder format"),
             tr("<b>Motion Builder export:</b><br>Exports using the standard Motion Builder FBX settings.<br>This "
                "is the preferred option and should be used in most cases."),
             true);
    addRadio(exportTypeGroup, QStringLiteral("Custom LightWave version"),
             tr("<b>Custom LightWave export:</b><br>Exports using custom settings designed specifically for the "
                "LightWave importer.<br>Only use this option if the exported Fbx will ALWAYS be used with "
                "LightWave."),
             true);
    // This format and the two after it are created hidden, so the user can pick only between the
    // first two buttons.
    addRadio(exportTypeGroup, QStringLiteral("3DS"), tr("<b>3DS:</b><br>Exports to the 3D Riviro 3DS format.<br>"), false);
    addRadio(exportTypeGroup, QStringLiteral("AutoCAD DXF"),
             tr("<bAutoCAD DXF:</b><br>Exports using the AutoCAD DXF format.<br>"), false);
    addRadio(exportTypeGroup, QStringLiteral("Alias/Wavefront OBJ"),
             tr("<b>Alias/Wavefront OBJ:</b><br>Exports using the Alias/Wavefront OBJ format.<br>"), false);
    groupColumn(exportTypeGroup)->addSpacing(10);
    // Unlike most boxes on this page, this one and the embed box have slots of their own that
    // write to the options on the click, because embedding also changes the state of the binary
    // box.
    binaryBox = addCheckBox(exportTypeGroup, QStringLiteral("Export as binary"),
                            tr("<b>Export as binary:</b><br>Exports using binary storage for numbers and internal "
                               "objects.<br><br>Exporting in Binary will make the files smaller. If this option "
                               "is left unchecked, the Fbx will be in plain text."),
                            &LuOptionsDlg::slotExportBinary);
    embedBox = addCheckBox(exportTypeGroup, QStringLiteral("Embed Textures (requires binary export)"),
                           tr("<b>Embed Textures:</b><br>Embeds the texture image data within the Fbx file.<br>"),
                           &LuOptionsDlg::slotEmbedTextures);
    // Label and combo box sit in a small widget of their own so that they share one line inside
    // the group's vertical column.
    auto* versionRow = new QWidget(exportTypeGroup);
    versionRow->setObjectName(QStringLiteral("Version Row"));
    auto* row = new QHBoxLayout(versionRow);
    row->setContentsMargins(0, 0, 0, 0);
    versionLabel = new QLabel(QStringLiteral("Version:"), versionRow);
    versionLabel->setObjectName(versionLabel->text());
    versionLabel->setFixedWidth(75);
    versionBox = new QComboBox(versionRow);
    versionBox->setObjectName(QStringLiteral("Version"));
    versionBox->setWhatsThis(
        tr("<b>Use alternative version:</b><br>Provides support for the older versions of the FBX format.<br><br>Some older "
           "application versions may not support the 2010 format, and this option will provide backward compatability for "
           "those cases."));
    // textActivated comes only from a choice by the user. Filling the list in addVersion makes its
    // first entry current without emitting it, so the stored FileVersion is not overwritten before
    // it has been compared with each entry.
    connect(versionBox, &QComboBox::textActivated, this, &LuOptionsDlg::slotVersion);
    row->addWidget(versionLabel);
    row->addWidget(versionBox);
    // With no versions to offer, both stay hidden. The first addVersion call shows them, and later
    // calls repeat that harmlessly.
    versionLabel->hide();
    versionBox->hide();
    groupColumn(exportTypeGroup)->addWidget(versionRow);
    return exportTypeGroup;
}

QGroupBox* LuOptionsDlg::createSceneGroup(QWidget* parent)
{
    QGroupBox* group = columnGroup(QStringLiteral("Scene Components"), parent);
    // Built by hand rather than with addCheckBox, so no slot is connected to its click. Its state
    // reaches the options through readControls only.
    selectionBox = new QCheckBox(QStringLiteral("Selected Items only"), group);
    selectionBox->setObjectName(selectionBox->text());
    selectionBox->setWhatsThis(
        tr("<b>Selected Items only:</b><br>Exports only the items currently selected in the Nuvora scene pane.<br><br>This can "
           "be useful for exporting the static scene objects as a background setting, and then exporting the figures "
           "separately.<br><br>Please note that individual bones will only be exported if the figure is selected and "
           "exported."));
    groupColumn(group)->addWidget(selectionBox);
    activeMorphsBox = addCheckBox(group, QStringLiteral("Include Active Morphs"),
                                  tr("<b>Include Active Morphs:</b><br>Checking this option will include morph "
                                     "definitions in the export.<br><br>\"Active\" Morphs are defined as any "
                                     "Morph with a non-zero value."),
                                  &LuOptionsDlg::slotOptChanged);
    // Hidden but still enabled, so updateControls keeps loading it from the options and
    // readControls keeps writing it back. The stored choice thus passes through the dialog even
    // though the user cannot see it. Disabling the box as well would stop the loading but not the
    // writing.
    activeMorphsBox->hide();
    // The four boxes become one bit each of the scene node mask in readControls, so checking
    // Cameras and Props alone stores the sum of those two flags.
    addOptionBoxes(
        group,
        {{&camerasBox, "Cameras",
          QT_TR_NOOP("<b>Cameras:</b><br>Check this option if you wish to include your cameras in the export.")},
         {&lightsBox, "Lights",
          QT_TR_NOOP("<b>Lights:</b><br>Check this option if you wish to include your lights in the export.")},
         {&propsBox, "Props", QT_TR_NOOP("<b>Props:</b><br>Check this option if you wish to include scene props in the export.")},
         {&figuresBox, "Figures",
          QT_TR_NOOP("<b>Figures:</b><br>Check this option if you wish to include figures in the export.")}});
    return group;
}

QGroupBox* LuOptionsDlg::createTextureGroup(QWidget* parent)
{
    QGroupBox* group = columnGroup(QStringLiteral("Texture Options "), parent);
    textureDefinitionsBox = addCheckBox(group, QStringLiteral("Include Texture Definitions"),
                                        tr("<b>Include Texture Definitions:</b><br>Check this option if you wish "
                                           "to include the Nuvora Material definitions in the export."),
                                        &LuOptionsDlg::slotOptChanged);
    layeredTextureBox = new QComboBox(group);
    layeredTextureBox->setObjectName(QStringLiteral("MultiTex Options"));
    layeredTextureBox->setEditable(false);
    layeredTextureBox->addItem(QStringLiteral("Single Layer"));
    layeredTextureBox->setWhatsThis(tr("<b>Multi-Layered Textures:</b><br>"));
    connect(layeredTextureBox, QOverload<int>::of(&QComboBox::activated), this, &LuOptionsDlg::slotMultiTexChanged);
    groupColumn(group)->addWidget(layeredTextureBox);
    layeredTextureBox->hide();
    // Being disabled as well as hidden, the combo box is skipped by updateControls. readControls
    // does not consult it either and stores 0 for the layer choice.
    layeredTextureBox->setEnabled(false);
    // Stored as its own 0 or 1 value through setFileCopyTex, apart from the texture definitions
    // box above, which is a bit of the scene components.
    copyTexturesBox = addCheckBox(group, QStringLiteral("Copy texture images to folder"),
                                  tr("<b>Copy texture images to folder:</b><br>Copies the texture images for the "
                                     "Nuvora materials into a folder. The folder will be created in the same "
                                     "location as the Fbx is being saved to.<br>"),
                                  &LuOptionsDlg::slotOptChanged);
    return group;
}

QGroupBox* LuOptionsDlg::createFigureGroup(QWidget* parent)
{
    QGroupBox* group = columnGroup(QStringLiteral("Figure Options"), parent);
    // Three of these boxes are bits of the figure components. The joint weights box is kept apart
    // and stored as 0 or 1 through setFigRigWeight, so it does not take part in that sum.
    addOptionBoxes(group,
                   {{&weldBox, "Weld Geometry",
                     QT_TR_NOOP("<b>Weld Geometry:</b><br>Welds duplicate vertices in the figures prior to exporting.")},
                    {&riggingBox, "Rigging",
                     QT_TR_NOOP("<b>Rigging:</b><br>Creates the Bone layout and connections for the figures, "
                                "which will allow you to pose them in other applications")},
                    {&jointWeightsBox, "Use Joint Weights",
                     QT_TR_NOOP("<b>Use Joint Weights:</b><br>Creates weight maps for all joints.<br><br>If "
                                "this is unchecked, a value of 1.0 will be used instead.")},
                    {&lockConformersBox, "Lock Conformers",
                     QT_TR_NOOP("<b>Lock Conformers:</b><br>Locks the joints of conforming figures to the bones of the main "
                                "figure. Conforming clothing will then use the skeleton from the main figure rather than "
                                "having independent bones.")}});
    return group;
}

QGroupBox* LuOptionsDlg::createMiscGroup(QWidget* parent)
{
    QGroupBox* group = columnGroup(QStringLiteral("Miscellaneous Options"), parent);
    // The two boxes end up in different places: animations is a bit of the scene components, while
    // skipping invisible geometry is a plain flag of its own.
    addOptionBoxes(group, {{&animationsBox, "Animations (or Pose)",
                            QT_TR_NOOP("<b>Animations:</b><br>Include animation key frame information.<br><br>If "
                                       "there are no animation key frames, the current pose will be used.")},
                           {&skipInvisibleBox, "Skip invisible geometry",
                            QT_TR_NOOP("<b>Skip invisible:</b><br>Skips exporting polygon information for nodes that have been "
                                       "set invisible. The nodes themselves will still be exported to maintain bone structure, "
                                       "joint weighting, and prop hierarchies.")}});
    return group;
}

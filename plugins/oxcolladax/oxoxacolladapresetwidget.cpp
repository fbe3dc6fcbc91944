/*
 * Builds the option controls of a COLLADA export and translates between them and keyed settings.
 * getSettingsFromInterface reads the controls into settings and updateInterface does the reverse,
 * while getDefaultSettings and resetToDefaults hold the same defaults twice, once as keys and once
 * as control states, and have to agree. Every control reports a change through
 * presetOptionsChanged, which updateInterface can hold back by blocking signals. A new option
 * therefore needs its control and connection in the constructor and an entry in each of these four
 * methods and in blockedWidgets.
 */
#include "oxoxacolladapresetwidget.h"

#include "oxapp.h"
#include "oxcolladaoptionkeys.h"
#include "oxhelpmgr.h"
#include "oxsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const char kColladaPresetFile[] = "oxcolladapresets.kyx";
const char kColladaPresetNameKey[] = "Preset";

QString colladaPresetKey(const char* name)
{
    return QLatin1String(name);
}

// A row indented by `indent`: the widgets, then a stretch.
QHBoxLayout* colladaIndentedRow(int indent, std::initializer_list<QWidget*> widgets)
{
    // The row has no parent yet. Its widgets get theirs when the caller adds the row to a layout
    // that is installed on a widget.
    auto* row = new QHBoxLayout;
    row->addSpacing(indent);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

void setColladaChecked(QAbstractButton* button, const OxSettings& settings, const char* name)
{
    // A missing key unchecks the button. An option that needs another fallback has to be read
    // directly, as updateInterface does for FaceGroupsInGeometry.
    button->setChecked(settings.getBoolValue(colladaPresetKey(name), false));
}

} // namespace

OxOXACOLLADAPresetWidget::OxOXACOLLADAPresetWidget(QWidget* parent, const QString& name)
    : OxPresetWidget(parent, QLatin1String(kColladaPresetFile), name)
{
    // A metric from the custom range, which the active style has to supply. It indents the rows
    // that depend on "Collect maps" and sizes the format box: 20 gives a minimum width of 80
    // pixels.
    const int indent = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 10));

    QGroupBox* profileGroup = addGroupBox("OXACOLLADAProfileOptionsGroupBox", tr("Profile"),
                                          tr("Whom the file is for: other programs, or this application."));
    m_standardProfile = addRadioButton("OXACOLLADAStandardColladaProfileRadioButton", tr("Standard COLLADA"),
                                       tr("Writes plain COLLADA for other programs, with the geometry options below."));
    m_enhancedProfile = addRadioButton("OXACOLLADAOXAColladaProfileRadioButton", tr("Standard COLLADA with OXA 3D enhancements"),
                                       tr("Writes COLLADA with this application's extras, to be read back here."));
    // Adding the buttons to this layout makes both of them children of profileGroup. Radio buttons
    // with the same parent exclude each other, so checking one profile unchecks the other without
    // further code.
    auto* profileLayout = new QVBoxLayout(profileGroup);
    profileLayout->addWidget(m_standardProfile);
    profileLayout->addWidget(m_enhancedProfile);

    m_geometryGroup =
        addGroupBox("OXACOLLADAGeometryOptionsGroupBox", tr("Geometry"), tr("How the geometry is written for other programs."));
    // toggled fires only when the state changes, and a new radio button is unchecked, so this
    // connection does not set the starting state of the group. updateInterface and resetToDefaults
    // set it themselves.
    connect(m_standardProfile, &QRadioButton::toggled, m_geometryGroup, &QGroupBox::setEnabled);
    m_weld = addCheckBox("OXACOLLADAWeldGeometryCheckBox", tr("Weld geometry"), tr("Welds the parts of a figure into one mesh."));
    m_removeUnusedVerts = addCheckBox("OXACOLLADARemoveUnusedVertsCheckBox", tr("Remove unused vertices"),
                                      tr("Leaves out vertices that no face uses."));
    m_ignoreInvisibleNodes = addCheckBox("OXACOLLADAIgnoreInvisibleNodesCheckBox", tr("Ignore invisible nodes"),
                                         tr("Leaves hidden nodes out of the file."));
    m_bakeScale = addCheckBox("OXACOLLADABakeScaleCheckBox", tr("Bake scale"),
                              tr("Writes the nodes' scale into the meshes instead of the transforms."));
    m_mergeSkeletons = addCheckBox("OXACOLLADAMergeFollowingSkeletonsCheckBox", tr("Merge Skeletons"),
                                   tr("Merges a figure that follows another into the skeleton it follows."));
    m_faceGroupsInGeometry = addCheckBox("OXACOLLADAFaceGroupsInGeometryCheckBox", tr("Face groups in the geometry's extra"),
                                         tr("Writes the face groups once per geometry instead of inside each polygon list, "
                                            "where more programs read the file."));
    auto* geometryLayout = new QVBoxLayout(m_geometryGroup);
    for (QWidget* widget :
         {m_weld, m_removeUnusedVerts, m_ignoreInvisibleNodes, m_bakeScale, m_mergeSkeletons, m_faceGroupsInGeometry})
        geometryLayout->addWidget(widget);

    QGroupBox* surfacesGroup = addGroupBox("OXACOLLADASurfacesOptionsGroupBox", tr("Surfaces"),
                                           tr("How the materials and their image maps are written."));
    m_collectMaps = addCheckBox("OXACOLLADACollectMapsCheckBox", tr("Collect maps"),
                                tr("Copies the image maps into a folder beside the exported file."));
    m_invertAlpha =
        addCheckBox("OXACOLLADAInvertAlphaImageCheckBox", tr("Invert alpha image"), tr("Inverts the copied transparency maps."));
    // Disabling a box keeps its check mark, so the choice comes back when the maps are collected
    // again.
    connect(m_collectMaps, &QCheckBox::toggled, m_invertAlpha, &QCheckBox::setEnabled);
    m_combineAlpha = addCheckBox("OXACOLLADACombineAlphaDiffuseCheckBox", tr("Combine alpha and diffuse maps"),
                                 tr("Writes the transparency map into the alpha of the copied diffuse map."));
    connect(m_collectMaps, &QCheckBox::toggled, m_combineAlpha, &QCheckBox::setEnabled);
    m_combineAlphaFormat = new QComboBox;
    m_combineAlphaFormat->setObjectName(QStringLiteral("OXACOLLADACombineAlphaDiffuseExtComboBox"));
    // The order matters, since resetToDefaults selects index 0 for png. The text matters too,
    // since it is what the settings store: after a renaming, stored presets would no longer find
    // their entry.
    m_combineAlphaFormat->addItems({QStringLiteral("png"), QStringLiteral("tiff")});
    m_combineAlphaFormat->setMinimumWidth(4 * indent);
    registerHelp(m_combineAlphaFormat, tr("Combined map format"), tr("The image format of the combined maps."));
    connect(m_combineAlpha, &QCheckBox::toggled, m_combineAlphaFormat, &QComboBox::setEnabled);
    m_mergeMaterials = addCheckBox("OXACOLLADAMergeMaterialsCheckBox", tr("Merge materials by diffuse map"),
                                   tr("Writes one material for all materials that share a diffuse map."));
    auto* surfacesLayout = new QVBoxLayout(surfacesGroup);
    surfacesLayout->addWidget(m_collectMaps);
    surfacesLayout->addLayout(colladaIndentedRow(indent, {m_invertAlpha}));
    surfacesLayout->addLayout(colladaIndentedRow(indent, {m_combineAlpha, m_combineAlphaFormat}));
    surfacesLayout->addWidget(m_mergeMaterials);

    m_animationGroup =
        addGroupBox("OXACOLLADAAnimationOptionsGroupBox", tr("Animation"), tr("Writes the animation of the scene."));
    // Qt checks a group box when it becomes checkable and disables its contents while it is
    // unchecked. The two boxes inside keep their own check marks meanwhile.
    m_animationGroup->setCheckable(true);
    m_includeTransformations = addCheckBox("OXACOLLADAAnimationsIncludeTransformationsCheckBox", tr("Include transformations"),
                                           tr("Writes the keys of the nodes' transforms."));
    m_includeMorphs = addCheckBox("OXACOLLADAAnimationsIncludeMorphsCheckBox", tr("Include morphs"),
                                  tr("Writes the keys of the morphs' weights."));
    auto* animationLayout = new QVBoxLayout(m_animationGroup);
    animationLayout->addWidget(m_includeTransformations);
    animationLayout->addWidget(m_includeMorphs);

    for (QWidget* group : {profileGroup, m_geometryGroup, surfacesGroup, m_animationGroup})
        addWidget(group);

    // The list mixes radio buttons and check boxes, so its element type has to be written out; a
    // plain braced list of different pointer types cannot be deduced.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             m_standardProfile, m_enhancedProfile, m_weld, m_removeUnusedVerts, m_ignoreInvisibleNodes, m_bakeScale,
             m_collectMaps, m_invertAlpha, m_combineAlpha})
        connect(button, &QAbstractButton::toggled, this, &OxPresetWidget::presetOptionsChanged);
    // QOverload picks the int version, as Qt 5 also has a currentIndexChanged signal that carries
    // the text.
    connect(m_combineAlphaFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OxPresetWidget::presetOptionsChanged);
    connect(m_mergeMaterials, &QCheckBox::toggled, this, &OxPresetWidget::presetOptionsChanged);
    // Connected on its own because QGroupBox is not a QAbstractButton and has its own toggled
    // signal.
    connect(m_animationGroup, &QGroupBox::toggled, this, &OxPresetWidget::presetOptionsChanged);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{m_includeTransformations, m_includeMorphs,
                                                                           m_mergeSkeletons, m_faceGroupsInGeometry})
        connect(button, &QAbstractButton::toggled, this, &OxPresetWidget::presetOptionsChanged);

    // Comes last, when all the controls exist. A virtual call made from here reaches this class's
    // overrides, which use those controls; one made from the base constructor would not.
    initCustomPreset();
}

void OxOXACOLLADAPresetWidget::registerHelp(QWidget* widget, const QString& title, const QString& help)
{
    // Without an application object the widget simply gets no help text.
    if (oxApp)
        oxApp->getHelpMgr()->setOnlineHelp(widget, title, help);
}

QCheckBox* OxOXACOLLADAPresetWidget::addCheckBox(const char* name, const QString& caption, const QString& help)
{
    // Created without a parent, so the caller has to add it to a layout of a group box, which then
    // owns it.
    auto* box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(name));
    registerHelp(box, caption, help);
    return box;
}

QGroupBox* OxOXACOLLADAPresetWidget::addGroupBox(const char* name, const QString& title, const QString& help)
{
    // Unlike the buttons, a group gets this widget as its parent at once, so the layouts installed
    // on it can pass ownership on to their contents.
    auto* group = new QGroupBox(title, this);
    group->setObjectName(QLatin1String(name));
    registerHelp(group, title, help);
    return group;
}

QRadioButton* OxOXACOLLADAPresetWidget::addRadioButton(const char* name, const QString& caption, const QString& help)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(QLatin1String(name));
    registerHelp(button, caption, help);
    return button;
}

void OxOXACOLLADAPresetWidget::getDefaultSettings(OxSettings& settings, bool withPresetName) const
{
    using namespace OxColladaOptionKeys;
    // The name is that of the preset active at the time of the call, so it is the one value here
    // that is not fixed.
    if (withPresetName)
        settings.setStringValue(colladaPresetKey(kColladaPresetNameKey), getActivePresetName());
    // The values from here on have to match resetToDefaults. If one side changes alone, the reset
    // button shows something other than the default settings say.
    settings.setBoolValue(colladaPresetKey(SparseMorphs), true);
    settings.setIntValue(colladaPresetKey(ExportProfile), 0);
    settings.setBoolValue(colladaPresetKey(CopyImagesToFolder), true);
    settings.setStringValue(colladaPresetKey(ImageCopyPath), QString());
    settings.setBoolValue(colladaPresetKey(InvertAlphaImage), false);
    settings.setBoolValue(colladaPresetKey(CombineAlphaImageIntoDiffuse), false);
    settings.setStringValue(colladaPresetKey(CombineAlphaImageIntoDiffuseExt), QStringLiteral("png"));
    settings.setBoolValue(colladaPresetKey(MergeMaterials), false);
    settings.setBoolValue(colladaPresetKey(WeldGeometry), true);
    settings.setBoolValue(colladaPresetKey(RemoveUnusedVerts), true);
    settings.setBoolValue(colladaPresetKey(IgnoreInvisibleNodes), true);
    settings.setBoolValue(colladaPresetKey(BakeScale), true);
    settings.setBoolValue(colladaPresetKey(ExportAnimations), false);
    settings.setBoolValue(colladaPresetKey(AnimationIncludesTransformations), false);
    settings.setBoolValue(colladaPresetKey(AnimationsIncludeMorphs), false);
    // This key and CombineMorphs have no control on this page. They get a default here, but
    // getSettingsFromInterface leaves them out, and the options frame sets them when it applies
    // its changes.
    settings.setBoolValue(colladaPresetKey(UseModifierLists), false);
    settings.setBoolValue(colladaPresetKey(CombineMorphs), false);
    // Presets carry the skeleton merge like every other option.
    settings.setBoolValue(colladaPresetKey(MergeFollowingSkeletons), false);
    settings.setBoolValue(colladaPresetKey(FaceGroupsInGeometry), true);
}

void OxOXACOLLADAPresetWidget::getSettingsFromInterface(OxSettings& settings) const
{
    using namespace OxColladaOptionKeys;
    // One radio button decides two keys: the enhanced profile gives SparseMorphs true and
    // ExportProfile 0, the standard one false and 1. The numbers are those of
    // OxOXACOLLADAExporter::ExportProfiles.
    const bool enhanced = m_enhancedProfile->isChecked();
    settings.setBoolValue(colladaPresetKey(SparseMorphs), enhanced);
    settings.setIntValue(colladaPresetKey(ExportProfile), enhanced ? 0 : 1);
    // The check marks are read whether or not their controls are enabled. With "Collect maps" off,
    // for example, InvertAlphaImage can still be written as true, so whoever reads the settings
    // has to look at both keys.
    settings.setBoolValue(colladaPresetKey(CopyImagesToFolder), m_collectMaps->isChecked());
    settings.setStringValue(colladaPresetKey(ImageCopyPath), QString());
    settings.setBoolValue(colladaPresetKey(InvertAlphaImage), m_invertAlpha->isChecked());
    settings.setBoolValue(colladaPresetKey(CombineAlphaImageIntoDiffuse), m_combineAlpha->isChecked());
    settings.setStringValue(colladaPresetKey(CombineAlphaImageIntoDiffuseExt), m_combineAlphaFormat->currentText());
    settings.setBoolValue(colladaPresetKey(MergeMaterials), m_mergeMaterials->isChecked());
    settings.setBoolValue(colladaPresetKey(WeldGeometry), m_weld->isChecked());
    settings.setBoolValue(colladaPresetKey(RemoveUnusedVerts), m_removeUnusedVerts->isChecked());
    settings.setBoolValue(colladaPresetKey(IgnoreInvisibleNodes), m_ignoreInvisibleNodes->isChecked());
    settings.setBoolValue(colladaPresetKey(BakeScale), m_bakeScale->isChecked());
    settings.setBoolValue(colladaPresetKey(ExportAnimations), m_animationGroup->isChecked());
    settings.setBoolValue(colladaPresetKey(AnimationIncludesTransformations), m_includeTransformations->isChecked());
    settings.setBoolValue(colladaPresetKey(AnimationsIncludeMorphs), m_includeMorphs->isChecked());
    settings.setBoolValue(colladaPresetKey(MergeFollowingSkeletons), m_mergeSkeletons->isChecked());
    settings.setBoolValue(colladaPresetKey(FaceGroupsInGeometry), m_faceGroupsInGeometry->isChecked());
}

QList<QWidget*> OxOXACOLLADAPresetWidget::blockedWidgets() const
{
    // Blocking a group box does not block the controls inside it, so each control is listed by
    // itself. One left out would still emit presetOptionsChanged while updateInterface loads
    // settings with the signals blocked.
    return {m_standardProfile,
            m_enhancedProfile,
            m_geometryGroup,
            m_collectMaps,
            m_invertAlpha,
            m_mergeMaterials,
            m_weld,
            m_removeUnusedVerts,
            m_ignoreInvisibleNodes,
            m_animationGroup,
            m_includeTransformations,
            m_includeMorphs,
            m_bakeScale,
            m_combineAlpha,
            m_combineAlphaFormat,
            m_mergeSkeletons,
            m_faceGroupsInGeometry};
}

void OxOXACOLLADAPresetWidget::updateInterface(const OxSettings& settings, bool blockSignals)
{
    using namespace OxColladaOptionKeys;
    const QList<QWidget*> widgets = blockedWidgets();
    if (blockSignals)
        for (QWidget* widget : widgets)
            widget->blockSignals(true);
    // A missing profile counts as 0, the enhanced one. Any number other than 0 and 1 leaves both
    // radio buttons as they were but still enables the geometry group below.
    const int profile = settings.getIntValue(colladaPresetKey(ExportProfile), 0);
    if (profile == 1)
        m_standardProfile->setChecked(true);
    if (profile == 0)
        m_enhancedProfile->setChecked(true);
    // Set by hand because the connection from the standard profile button does not run while its
    // signals are blocked.
    m_geometryGroup->setEnabled(profile != 0);
    setColladaChecked(m_collectMaps, settings, CopyImagesToFolder);
    setColladaChecked(m_invertAlpha, settings, InvertAlphaImage);
    setColladaChecked(m_mergeMaterials, settings, MergeMaterials);
    setColladaChecked(m_weld, settings, WeldGeometry);
    setColladaChecked(m_removeUnusedVerts, settings, RemoveUnusedVerts);
    setColladaChecked(m_ignoreInvisibleNodes, settings, IgnoreInvisibleNodes);
    m_animationGroup->setChecked(settings.getBoolValue(colladaPresetKey(ExportAnimations), false));
    setColladaChecked(m_includeTransformations, settings, AnimationIncludesTransformations);
    setColladaChecked(m_includeMorphs, settings, AnimationsIncludeMorphs);
    setColladaChecked(m_bakeScale, settings, BakeScale);
    setColladaChecked(m_combineAlpha, settings, CombineAlphaImageIntoDiffuse);
    setColladaChecked(m_mergeSkeletons, settings, MergeFollowingSkeletons);
    // Presets saved before the option existed give files other programs read.
    m_faceGroupsInGeometry->setChecked(settings.getBoolValue(colladaPresetKey(FaceGroupsInGeometry), true));
    const QString format = settings.getStringValue(colladaPresetKey(CombineAlphaImageIntoDiffuseExt), QStringLiteral("png"));
    // The match is exact, including case. "tiff" selects index 1, while "TIFF" is not found, so
    // findText returns -1 and the box is left without a selection.
    m_combineAlphaFormat->setCurrentIndex(m_combineAlphaFormat->findText(format, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    m_combineAlphaFormat->setEnabled(m_combineAlpha->isChecked());
    // Set here too: with the signals blocked the connections from collect maps do not run.
    m_invertAlpha->setEnabled(m_collectMaps->isChecked());
    m_combineAlpha->setEnabled(m_collectMaps->isChecked());
    // Has to use the same list as above, or a widget would stay silent. Qt's block is a flag and
    // not a counter, so this also ends a block that a caller had set on one of these widgets.
    if (blockSignals)
        for (QWidget* widget : widgets)
            widget->blockSignals(false);
}

void OxOXACOLLADAPresetWidget::resetToDefaults()
{
    // On the first call neither profile button may be checked yet. The standard button then emits
    // no toggled signal, so the geometry group is disabled explicitly in the next step.
    m_enhancedProfile->setChecked(true);
    m_geometryGroup->setEnabled(false);
    // If this changes the state, the connections made in the constructor enable the invert and
    // combine boxes; if it was already checked, they are enabled already.
    m_collectMaps->setChecked(true);
    m_invertAlpha->setChecked(false);
    m_mergeMaterials->setChecked(false);
    m_weld->setChecked(true);
    m_removeUnusedVerts->setChecked(true);
    m_ignoreInvisibleNodes->setChecked(true);
    m_animationGroup->setChecked(false);
    m_includeTransformations->setChecked(false);
    m_includeMorphs->setChecked(false);
    m_bakeScale->setChecked(true);
    m_combineAlpha->setChecked(false);
    m_mergeSkeletons->setChecked(false);
    m_faceGroupsInGeometry->setChecked(true);
    m_combineAlphaFormat->setCurrentIndex(0);
    // Needed when the combine box was already unchecked: setChecked(false) then emits nothing, and
    // the format box would keep its enabled state.
    m_combineAlphaFormat->setEnabled(false);
}

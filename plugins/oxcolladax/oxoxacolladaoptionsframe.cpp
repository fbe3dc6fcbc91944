/*
 * Builds the two-tab option dialog of a COLLADA export and carries values between its widgets, a
 * private settings object and the exporter. On opening, setFrameOptions loads the given settings
 * into the widgets. On accept, getFrameOptions runs applyChanges, which reads the widgets into
 * m_settings and hands the checked morph choices to the exporter, and then copies m_settings out.
 * copySettingsFrom and copySettingsTo exchange m_settings only and leave the widgets alone.
 */
#include "oxoxacolladaoptionsframe.h"

#include "oxapp.h"
#include "oxcolladaoptionkeys.h"
#include "oxfileiosettings.h"
#include "oxhelpmgr.h"
#include "oxmorphtreepage.h"
#include "oxoxacolladaexporter.h"
#include "oxoxacolladafakeitemdelegate.h"
#include "oxoxacolladamorphitemdelegate.h"
#include "oxoxacolladapresetwidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

OxOXACOLLADAOptionsFrame::OxOXACOLLADAOptionsFrame(OxOXACOLLADAExporter* exporter)
    : OxFileIOFrame(tr("COLLADA Export Options"), nullptr, QString()), m_settings(std::make_unique<OxFileIOSettings>()),
      m_exporter(exporter)
{
    // Metrics from PM_CustomBase upward are reserved for custom styles, so the active style has to
    // supply this one. A value of 5 gives borders and spacing of 10 pixels.
    const int margin = style()->pixelMetric(QStyle::PM_CustomBase);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2 * margin, 2 * margin, 2 * margin, 2 * margin);
    layout->setSpacing(2 * margin);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("OXACOLLADAOptionsTabWidget"));
    tabs->addTab(createPresetWidget(margin), tr("General"));
    tabs->addTab(buildMorphPage(margin), tr("Morphs"));
    auto* defaults = new QPushButton(tr("Set to Defaults"));
    defaults->setObjectName(QStringLiteral("OXACOLLADAExportSetDefaultsButton"));
    if (oxApp)
        oxApp->getHelpMgr()->setOnlineHelp(defaults, tr("Set to Defaults"),
                                           tr("Shows the default options; the morph choices stay as they are."));
    connect(defaults, &QPushButton::clicked, this, &OxOXACOLLADAOptionsFrame::resetOptions);
    layout->addWidget(tabs);
    layout->addSpacing(margin);
    layout->addWidget(defaults);
    // Uses the preset widget and the morph page without a null check, so it has to come after the
    // two addTab calls that create them.
    resetOptions();
}

// Defined here because the unique_ptr needs the complete OxFileIOSettings to delete it, and the
// header only declares that class.
OxOXACOLLADAOptionsFrame::~OxOXACOLLADAOptionsFrame() = default;

OxOXACOLLADAPresetWidget* OxOXACOLLADAOptionsFrame::createPresetWidget(int)
{
    m_presetWidget = new OxOXACOLLADAPresetWidget(this, QStringLiteral("OXACOLLADAPresetWidget"));
    return m_presetWidget;
}

OxMorphTreePage* OxOXACOLLADAOptionsFrame::buildMorphPage(int margin)
{
    OxMorphTreePage::Setup setup;
    setup.context = "OxOXACOLLADAOptionsFrame";
    setup.pageName = QStringLiteral("OXACOLLADAColladaMorphsOptionsPage");
    setup.combineCheckBoxName = QStringLiteral("OXACOLLADACombineMorphsCheckBox");
    setup.optionsButtonName = QStringLiteral("OXACOLLADAAdvMorphOptionsBtn");
    setup.boneTreeName = QStringLiteral("OXACOLLADAMorphTreeWidget");
    setup.nameTreeName = setup.boneTreeName;
    setup.createMethodDelegate = [](QObject* parent) { return new OxOXACOLLADAMorphItemDelegate(parent); };
    setup.createNameDelegate = [](QObject* parent) { return new OxOXACOLLADAFakeItemDelegate(parent); };
    m_morphPage = new OxMorphTreePage(setup, margin, this);
    return m_morphPage;
}

int OxOXACOLLADAOptionsFrame::registerObject(QObject* object)
{
    return m_morphPage->registerObject(object);
}

QCheckBox* OxOXACOLLADAOptionsFrame::combineCheckBox() const
{
    return m_morphPage->combineCheckBox();
}

QStackedWidget* OxOXACOLLADAOptionsFrame::treePages() const
{
    return m_morphPage->treePages();
}

void OxOXACOLLADAOptionsFrame::resetOptions()
{
    // Changes the widgets only; m_settings and the exporter's lists follow at the next
    // applyChanges.
    m_presetWidget->resetToDefaults();
    combineCheckBox()->setChecked(false);
}

void OxOXACOLLADAOptionsFrame::applyChanges()
{
    using namespace OxColladaOptionKeys;
    m_presetWidget->getSettings(*m_settings, false);
    // These two keys are set after getSettings, so that a value the preset widget may write for
    // them, false among its defaults, cannot replace them.
    m_settings->setBoolValue(QLatin1String(UseModifierLists), true);
    m_settings->setBoolValue(QLatin1String(CombineMorphs), combineCheckBox()->isChecked());
    // The options are already stored here. Without an exporter or a shown tree only the morph
    // choices are dropped, and an exporter keeps its earlier lists.
    if (!m_exporter || !m_morphPage->currentTree())
        return;
    QObjectList bake;
    QObjectList morph;
    m_morphPage->collectCheckedChoices(bake, morph);
    m_exporter->setBakeList(bake);
    m_exporter->setMorphList(morph);
}

void OxOXACOLLADAOptionsFrame::copySettingsFrom(const OxFileIOSettings* settings)
{
    if (settings)
        m_settings->fromString(settings->toString());
}

void OxOXACOLLADAOptionsFrame::copySettingsTo(OxFileIOSettings* settings)
{
    if (settings)
        settings->fromString(m_settings->toString());
}

void OxOXACOLLADAOptionsFrame::setFrameOptions(OxSettings& settings)
{
    m_settings->fromString(settings.toString());
    // The dialog opens on the options last applied, the profile among them;
    // before any were applied the widgets keep their own defaults.
    OxFileIOSettings exporterDefaults;
    if (m_exporter)
        m_exporter->getDefaultOptions(exporterDefaults);
    // The two sides are compared as text, so a single differing value is enough to load the
    // widgets.
    if (m_exporter && settings.toString() == exporterDefaults.toString())
        return;
    // Passing true blocks the controls' signals, so that loading does not count as a change made
    // by the user.
    m_presetWidget->updateInterface(settings, true);
    combineCheckBox()->setChecked(settings.getBoolValue(QLatin1String(OxColladaOptionKeys::CombineMorphs), false));
}

void OxOXACOLLADAOptionsFrame::getFrameOptions(OxSettings& settings)
{
    // The export dialog asks for the options once the user accepted them.
    applyChanges();
    settings.fromString(m_settings->toString());
}

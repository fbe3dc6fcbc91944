/*
 * Builds a fixed dialog around one slider and hands its value back to the caller. The constructor
 * stores the limits and lays out the slider and the button row; after that the caller sets titles
 * and value, runs the dialog and reads the value if it was accepted. Nothing is applied here, so a
 * cancelled dialog has no effect beyond its own slider.
 */
#include "luintsliderdlg.h"

#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxintslider.h"
#include "oxmainwindow.h"
#include "oxstyle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

namespace {
// Looks up the main window's action step by step, giving null when the application, its window or
// the action manager does not exist yet.
OxAction* whatsThisAction()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    OxActionMgr* actions = window ? window->getActionMgr() : nullptr;
    return actions ? actions->findAction(QStringLiteral("OxWhatsThisAction")) : nullptr;
}
} // namespace

LuIntSliderDlg::LuIntSliderDlg(QWidget* parent, int minimum, int maximum, int sensitivity, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
    setObjectName(QStringLiteral("LuIntSliderDlg"));
    setModal(true);
    // The limits have to be stored before the layout is built, because createSlider reads them
    // from these members.
    minValue = minimum;
    maxValue = maximum;
    this->sensitivity = sensitivity;
    buildSliderLayout();
}

void LuIntSliderDlg::setTitles(const QString& title, const QString& label)
{
    setWindowTitle(title);
    slider->setObjectName(label);
    slider->setLabel(label);
}

void LuIntSliderDlg::setValue(int value)
{
    slider->setValue(value);
}

int LuIntSliderDlg::getValue() const
{
    return slider->getValue();
}

void LuIntSliderDlg::setWhatsThisText(QString text)
{
    // The text is known only at run time, so tr uses it as the key and returns it unchanged when
    // there is no translation.
    if (slider)
        slider->setWhatsThis(tr(text.toUtf8().constData()));
}

void LuIntSliderDlg::setSliderRange(int minimum, int maximum, int sensitivity, int value)
{
    // The members are kept in step with the slider, which holds its own copy of the limits.
    minValue = minimum;
    maxValue = maximum;
    this->sensitivity = sensitivity;
    slider->setMinMax(minValue, maxValue);
    slider->setSensitivity(float(this->sensitivity));
    slider->setValue(value);
}

void LuIntSliderDlg::buildSliderLayout()
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->setObjectName(QStringLiteral("LuIntSliderDlgLayout"));
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->setRowMinimumHeight(0, 10);
    // Slider and buttons span both columns in rows 1 and 4; rows 0 and 2 are empty and give 10
    // pixels of space each.
    layout->addWidget(createSlider(), 1, 0, 1, 2);
    layout->setRowMinimumHeight(2, 10);
    layout->addWidget(createButtonBox(), 4, 0, 1, 2);
}

OxIntSlider* LuIntSliderDlg::createSlider()
{
    slider = new OxIntSlider(this, QString());
    slider->setMinMax(minValue, maxValue);
    slider->setSensitivity(float(sensitivity));
    // A starting value whatever the limits are; callers set the real one with setValue or
    // setSliderRange.
    slider->setValue(0);
    slider->setClamped(true);
    slider->setTextEditable(true);
    slider->setShowLabel(true);
    return slider;
}

QGroupBox* LuIntSliderDlg::createButtonBox()
{
    auto* box = new QGroupBox(this);
    box->setFlat(true);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(5);

    auto* whatsThis = new QPushButton(box);
    whatsThis->setIcon(OxStyle::icon(QStyle::SP_CustomBase + 0x48));
    whatsThis->setFixedHeight(20);
    // Without the action the button is still shown but has neither shortcut nor effect.
    if (OxAction* action = whatsThisAction()) {
        const QKeySequence accel = action->shortcut();
        // A shortcut set on the action wins; the default is used when that is empty.
        whatsThis->setShortcut(accel.isEmpty() ? action->getDefaultAccel() : accel);
        connect(whatsThis, &QPushButton::clicked, action, &QAction::trigger);
    }
    whatsThis->setWhatsThis(tr("<b>What's This?:</b><br>This tool is used to provide brief descriptions for the different "
                               "elements in the Nuvora<sup>TM</sup> interface. To use it, simply click this button (or use "
                               "the keyboard shortcut) and with the \"What's This?\" cursor, select an interface element "
                               "to find out more about it."));
    row->addWidget(whatsThis);
    // The stretching spacer keeps the help button on the left and pushes Cancel and Accept to the
    // right.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    const int buttonWidth = OxStyle::customMetric(11);
    auto* cancel = new QPushButton(tr("Cancel"), box);
    cancel->setDefault(false);
    cancel->setMinimumWidth(buttonWidth);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(cancel);

    auto* accept = new QPushButton(tr("Accept"), box);
    accept->setDefault(true);
    accept->setMinimumWidth(buttonWidth);
    // Closes with QDialog::Accepted but leaves the dialog alive, so the caller can still read the
    // slider.
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(accept);
    return box;
}

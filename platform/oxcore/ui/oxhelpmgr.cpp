/*
 * Builds the help texts of actions and widgets and keeps a fixed table of help strings looked up
 * by key. Both setOnlineHelp overloads send their title and body through whatsThisText, then fill
 * the status tip and tool tip, falling back on the title or body where nothing more specific is
 * given. setWidgetHelp is the static way in: it finds the application's manager and passes the
 * call on. The object itself holds no state.
 */
#include "oxhelpmgr.h"

#include "oxaction.h"
#include "oxapp.h"

#include <QHash>
#include <QWidget>

namespace {

// The help of the preset scripts' option dialogs.
const QHash<QString, QString>& oxHelpStrings()
{
    // Built on the first call and constant from then on, so the returned reference stays valid for
    // later lookups.
    static const QHash<QString, QString> strings = {
        {QStringLiteral("WhatsThis"), QStringLiteral("Click, then click a control to learn what it does.")},
        {QStringLiteral("AcceptDialog"), QStringLiteral("Applies the preset with the options shown.")},
        {QStringLiteral("CancelDialog"), QStringLiteral("Closes the dialog without changing the scene.")},
        {QStringLiteral("PresetOptionTab"), QStringLiteral("What the preset changes and where.")},
        {QStringLiteral("PresetPrefTab"), QStringLiteral("The options the preset uses when no dialog is shown.")},
        {QStringLiteral("PresetPoseNode"),
         QStringLiteral("Root: the figures of the selected items. Selected: the selected items themselves.")},
        {QStringLiteral("PresetPosePropagatation"),
         QStringLiteral("Recursive: the bones below each node are posed too. None: only the nodes themselves.")},
        {QStringLiteral("PresetPoseMorphs"), QStringLiteral("Whether the saved morph values are applied.")},
        {QStringLiteral("PresetPoseLimits"), QStringLiteral("Whether values stay within each channel's limits.")},
        {QStringLiteral("PresetPoseTransforms"), QStringLiteral("Which rotations, translations and scales are applied.")},
        {QStringLiteral("PresetPrefOnAccept"), QStringLiteral("Stores the options shown whenever the dialog is accepted.")},
        {QStringLiteral("PresetSetPref"), QStringLiteral("Stores the options shown as the preferred ones.")},
        {QStringLiteral("PresetReadPref"), QStringLiteral("Shows the preferred options stored last.")},
        {QStringLiteral("PresetRestoreDef"), QStringLiteral("Shows the default options.")},
        {QStringLiteral("PresetNotes"), QStringLiteral("Hold Ctrl while loading a preset to see this dialog; hold Shift to "
                                                       "apply it with the preferred options.")},
    };
    return strings;
}

} // namespace

OxHelpMgr::OxHelpMgr(QObject* parent) : QObject(parent) {}

QString OxHelpMgr::getHelpString(const QString& key) const
{
    // value() gives an empty string for an unknown key and adds nothing to the table.
    return oxHelpStrings().value(key);
}

QString OxHelpMgr::whatsThisText(const QString& title, const QString& text)
{
    // Without a title there is no heading to set, so the body is returned alone, unwrapped.
    if (title.isEmpty())
        return text;
    // Only the title is escaped; markup in the body takes effect. Both go in through one arg()
    // call, so a "%2" inside the title is not taken for the second place marker.
    return QStringLiteral("<b>%1</b><p>%2</p>").arg(title.toHtmlEscaped(), text);
}

void OxHelpMgr::setOnlineHelp(OxAction* action)
{
    if (!action)
        return;
    // The ampersand marks the shortcut letter in a menu text: "&Open" becomes "Open" here.
    const QString title = QString(action->text()).remove(QLatin1Char('&'));
    // An action without a description uses its cleaned title for the status tip and the body.
    const QString description = action->getDescription().isEmpty() ? title : action->getDescription();
    action->setStatusTip(description);
    action->setToolTip(title);
    action->setWhatsThis(whatsThisText(title, description));
}

void OxHelpMgr::setOnlineHelp(QWidget* widget, const QString& title, const QString& whatsThis, const QString& statusTip,
                              const QString& toolTip)
{
    if (!widget)
        return;
    widget->setWhatsThis(whatsThisText(title, whatsThis));
    // The fallback is the plain body, not the text with the heading built above, since a status
    // bar shows one line.
    widget->setStatusTip(statusTip.isEmpty() ? whatsThis : statusTip);
    widget->setToolTip(toolTip.isEmpty() ? title : toolTip);
}

void OxHelpMgr::setWidgetHelp(QWidget* widget, const QString& title, const QString& whatsThis)
{
    // Covers both a run without an application object and an application without a help manager.
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(widget, title, whatsThis);
}

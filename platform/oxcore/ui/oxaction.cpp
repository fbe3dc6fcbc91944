/*
 * Routes a triggered QAction to one virtual call and, when the action supplies an undo caption,
 * groups that call's scene changes into one undo step. The constructor connects the signal to
 * onTriggered(), which picks toggleAction() or executeAction(); the other virtuals give neutral
 * defaults for subclasses to override. The icon is looked up by class name, so this waits for
 * init() instead of happening during construction.
 */
#include "oxaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"
#include "oxstyle.h"
#include "oxundostack.h"
#include "oxundostackhold.h"

#include <optional>

OxAction::OxAction(const QString& text, const QString& description, QObject* parent)
    : QAction(text, parent), m_description(description)
{
    connect(this, &QAction::triggered, this, &OxAction::onTriggered);
}

OxAction::~OxAction() = default;

QString OxAction::getClassName() const
{
    // metaObject() is virtual: called from this base's constructor it would still name OxAction,
    // not the subclass.
    return QString::fromLatin1(metaObject()->className());
}

QString OxAction::getPlainText() const
{
    QString plain = text();
    // Every ampersand goes, wherever it stands: "Save &As..." becomes "Save As".
    plain.remove(QLatin1Char('&'));
    for (const QString& ellipsis : {QStringLiteral("..."), QStringLiteral("\u2026")})
        if (plain.endsWith(ellipsis))
            plain.chop(ellipsis.size());
    return plain.trimmed();
}

void OxAction::setEnabled(bool enabled)
{
    QAction::setEnabled(enabled);
}

QString OxAction::getActionGroup() const
{
    return tr("Miscellaneous");
}

QString OxAction::getDefaultMenuPath() const
{
    return QString();
}

QString OxAction::getDefaultToolBar() const
{
    return QString();
}

QKeySequence OxAction::getDefaultAccel() const
{
    return QKeySequence();
}

void OxAction::init()
{
    styleChange();
    updateOnlineHelp();
}

void OxAction::styleChange()
{
    setIcon(OxStyle::actionIcon(getClassName()));
}

void OxAction::updateOnlineHelp()
{
    if (oxApp && oxApp->getHelpMgr())
        oxApp->getHelpMgr()->setOnlineHelp(this);
}

void OxAction::executeAction() {}

void OxAction::toggleAction(bool on)
{
    Q_UNUSED(on);
    executeAction();
}

QString OxAction::getUndoCaption() const
{
    return QString();
}

void OxAction::onTriggered(bool checked)
{
    // Without an undo stack the caption stays empty, so no hold is made and the action still runs.
    const QString caption = oxUndoStack ? getUndoCaption() : QString();
    // An action whose plug-in records no undo step gets one here; a run that changes nothing makes none.
    std::optional<OxUndoStackHold> hold;
    if (!caption.isEmpty())
        hold.emplace();
    if (isCheckable())
        toggleAction(checked);
    else
        executeAction();
    // Accepted last, so that the hold spans all that the call changed.
    if (hold)
        hold->accept(caption);
}

/*
 * Holds the shared part of the album's preference actions: a subclass passes its texts and a pane
 * slot to the constructor, and each run looks the pane up anew and calls that slot on it.
 */
#include "oxrendalbumprefsaction.h"

#include "lufindpane.h"
#include "lurendalbumpane.h"

#include <QCoreApplication>

OxRendAlbumPrefsAction::OxRendAlbumPrefsAction(const QString& text, const QString& description, PaneSlot paneSlot)
    : OxAction(text, description), paneSlot(paneSlot)
{
}

OxRendAlbumPrefsAction::~OxRendAlbumPrefsAction() = default;

QString OxRendAlbumPrefsAction::getActionGroup() const
{
    return QCoreApplication::translate(metaObject()->className(), "Render Album");
}

void OxRendAlbumPrefsAction::executeAction()
{
    // No caller acts on the lookup's code.
    int errorCode = 0;
    // A failed lookup and a pane of another class both give null here, so the slot is not called.
    if (auto* pane = qobject_cast<LuRendAlbumPane*>(findPaneByClass(QStringLiteral("LuRendAlbumPane"), &errorCode)))
        (pane->*paneSlot)();
}

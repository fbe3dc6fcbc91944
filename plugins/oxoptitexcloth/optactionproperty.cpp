/*
 * Holds the action behind a button and stores it in files by class name. On loading, the name is
 * looked up in the application's action manager; if no cloth action is found, the property has
 * none and execute only emits didAction.
 */
#include "optactionproperty.h"

#include "optclothaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxinfile.h"
#include "oxoutfile.h"

namespace {

// A file may name any application action: only the cloth actions are run.
QAction* findClothAction(const QString& className)
{
    OxActionMgr* actions = oxApp ? oxApp->getActionMgr() : nullptr;
    OxAction* action = actions ? actions->findAction(className) : nullptr;
    return qobject_cast<OptClothAction*>(action);
}

} // namespace

OptActionProperty::OptActionProperty() = default;

void OptActionProperty::execute()
{
    if (m_action)
        m_action->trigger();
    emit didAction();
}

QString OptActionProperty::getWidgetClass() const
{
    return QStringLiteral("OptActionPropertyWgt");
}

// Copying from another property leaves this one's action in place.
void OptActionProperty::copyValueFrom(const OxProperty*) {}

void OptActionProperty::save(OxOutFile* file)
{
    OxProperty::save(file);
    // The run-time class name is written, as findClothAction searches by it on loading.
    if (m_action)
        file->writeStringSection(SectionActionClass, QString::fromLatin1(m_action->metaObject()->className()));
}

bool OptActionProperty::loadSection(OxInFile* file, short id)
{
    if (id != SectionActionClass)
        return OxProperty::loadSection(file, id);
    m_action = findClothAction(file->readString());
    return true;
}

/*
 * Provides the shared fixture, which empties the global scene and undo stack around each test, and
 * the round trip that turns a rig record into a loaded modifier.
 */
#include "autoriggertest.h"

#include "linkedplugin.h"
#include "oxbone.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

namespace oxtest {

void saveAndReload(const RigRecord& record, OxNode* item, const QString& path)
{
    item->getObject()->addModifier(new StoredRig(record));
    ASSERT_TRUE(oxScene->saveScene(path));
    // Ends the old nodes, so callers must look up their pointers again after the load.
    oxScene->clear();
    oxUndoStack->clear();
    ASSERT_EQ(oxScene->loadScene(path), 0);
}

void AutoRiggerTest::SetUp()
{
    registerLinkedPlugin();
    oxScene->clear();
    oxUndoStack->clear();
}

void AutoRiggerTest::TearDown()
{
    oxScene->clear();
    oxUndoStack->clear();
}

OxAutoRiggerModifier* AutoRiggerTest::loadedModifier(const QString& itemName)
{
    OxNode* item = oxScene->findNode(itemName);
    OxObject* object = item ? item->getObject() : nullptr;
    return object ? qobject_cast<OxAutoRiggerModifier*>(object->findModifier(QStringLiteral("OxAutoRiggerModifier"))) : nullptr;
}

} // namespace oxtest

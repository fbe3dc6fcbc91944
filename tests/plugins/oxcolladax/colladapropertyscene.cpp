/*
 * Fills one node with properties of differing classes and key patterns and puts it into the global
 * scene, where an exporter finds it. The values are chosen so that a change on the way through a
 * file shows: limits differ from property to property and keys differ in time and value. Tests
 * look the properties up by name on the returned node, which stays usable until the scene is
 * cleared.
 */
#include "colladapropertyscene.h"

#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfileproperty.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxnodeproperty.h"
#include "oxnumericnodeproperty.h"
#include "oxscene.h"
#include "oxstringproperty.h"

OxNode* buildPropertyScene()
{
    auto* holder = new OxNode(QStringLiteral("holder"));
    auto* bend = new OxFloatProperty(QStringLiteral("bend"), true);
    bend->setMinMaxDouble(-2, 2);
    bend->setXYZInterest(OxNumericProperty::ZInterest);
    // One key for each interpolation, a third of a second apart; the last reaches the upper limit
    // of 2.
    bend->setValue(0, 0.5f, OxPropertyKey::Linear);
    bend->setValue(1600, 1.0f, OxPropertyKey::Step);
    bend->setValue(3200, 1.5f, OxPropertyKey::Spline);
    bend->setValue(4800, 2.0f, OxPropertyKey::TCB);
    auto* single = new OxFloatProperty(QStringLiteral("single"), true);
    // With a single key, a snapshot that records keys only from two upwards sees just a value
    // here.
    single->setValue(960, 0.25f);
    auto* count = new OxIntProperty(QStringLiteral("count"), true);
    count->setMinMaxDouble(0, 9);
    count->setValue(0, 1);
    count->setValue(2400, 5);
    auto* choice = new OxEnumProperty(QStringLiteral("choice"));
    for (const char* item : {"near", "middle", "far"})
        choice->addItem(QString::fromLatin1(item));
    // The range 0 to 2 covers the three items, and the value 1 set next is "middle".
    choice->setMinMaxDouble(0, 2);
    choice->setDoubleValue(1);
    auto* tint = new OxColorProperty(QStringLiteral("tint"), true);
    tint->setColorValue(0, QColor(255, 0, 0));
    tint->setColorValue(4800, QColor(0, 0, 255));
    auto* reach = new OxNumericNodeProperty(QStringLiteral("reach"), true);
    reach->setMinMaxDouble(0, 10);
    reach->setValue(480, 2.0f);
    reach->setValue(960, 4.0f);
    auto* driven = new OxFloatProperty(QStringLiteral("driven"), true);
    // The link refers to `bend`, so `bend` has to exist first.
    driven->insertController(new OxERCLink(bend, 1.0f, 0.0f));
    auto* file = new OxFileProperty(QStringLiteral("file"));
    file->setFilter(QStringLiteral("*.png"));
    file->setValue(QStringLiteral("/tmp/a.png"));
    auto* note = new OxStringProperty(QStringLiteral("note"));
    note->setValue(QStringLiteral("hello"));
    auto* target = new OxNodeProperty(QStringLiteral("target"));
    // A property reaches the holder only through this list, so a new one must be named here too.
    // `target` is added without a node set.
    for (OxProperty* property : QList<OxProperty*>{bend, single, count, choice, tint, reach, driven, file, note, target})
        holder->addProperty(property);
    oxScene->addNode(holder);
    return holder;
}

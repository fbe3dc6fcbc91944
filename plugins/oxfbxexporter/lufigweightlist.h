#pragma once

#include "lufakejointparam.h"
#include "lufigweightlistitem.h"

#include <QList>
#include <QObject>
#include <memory>
#include <vector>

class LuFigBoneList;
class OxBone;
class QTextStream;

// A figure's joint weights, one item per driver bone: the parameters of the
// bones' joints gathered by driver, the fakes that fill in missing axes and
// missing weight, and the three phases that make one weight per driver bone
// and vertex of the appended numbering.
class LuFigWeightList : public QObject {
    Q_OBJECT
public:
    int count() const { return int(items.size()); }
    LuFigWeightListItem* at(int index) const;
    LuFigWeightListItem* findByNode(const OxNode* node) const;
    // With a parameter: the item of its driving bone gets (parameter, node);
    // a parameter without driver is ignored. Without: `node` gets an item.
    void addJoint(OxNode* node, OxPoserJointParam* param);
    void setBending(OxNode* node, int value);
    // Gathers the joints of the bones, writing the log when its folder exists.
    void loadFromJoints(const QList<OxBone*>& bones);
    int addRotationFakes();
    int addNoBendFakes();

    // The phases, over the bone list's ranges.
    void computeJointDeltas(LuFigWeightListItem& item, const LuFigBoneList& bones) const;
    static void accumulateBoneSums(const std::vector<LuFigWeightListItem*>& weighted, LuFigBoneList& bones);
    void balance(LuFigBoneList& bones) const;
    void parentFill(LuFigBoneList& bones);
    void applyParentFill(LuFigWeightListItem& item, const LuFigBoneList& bones) const;
    std::vector<LuFigWeightListItem*> itemList() const;

    // The log's path under the plug-ins folder.
    static QString logPath();

private:
    LuFigWeightListItem* itemFor(OxNode* node);
    LuFakeJointParam* makeFake(OxNode* driver, OxNode* node, int axis, const QString& name = QString());
    // Adds the parameter's weights for each joint item that `take` accepts to the item's vectors.
    void addWeights(LuFigWeightListItem& item, const LuFigBoneList& bones, bool (*take)(const OxPoserJointParam*),
                    bool byAxis) const;

    std::vector<std::unique_ptr<LuFigWeightListItem>> items;
    std::vector<std::unique_ptr<LuFakeJointParam>> fakes;
};

#pragma once

#include "oxbricksceneundoitem.h"

#include <QList>
#include <QPointer>

class OxBrickGroup;

// The arrival of a group brick on the canvas together with the links that
// its inner bricks carry to bricks outside it. Undo unlinks them and takes
// the group off; redo puts both back. While the step exists it keeps the
// group alive.
class OxBrickGroupUndoItem : public OxBrickSceneUndoItem {
public:
    // One carried link: parameter innerParam of the group's brick innerId to
    // parameter outerParam of the canvas brick outerId.
    struct Link {
        uint innerId;
        int innerParam;
        uint outerId;
        int outerParam;
    };
    // Call it once the group and its links are in place.
    OxBrickGroupUndoItem(OxBrickGroup* group, const QList<Link>& links, OxBrickUserScene* scene);
    ~OxBrickGroupUndoItem() override;

    void undo() override;
    void redo() override;
    int size() const override { return 16 + 16 * links.size(); }

private:
    void setLinks(bool linked);
    QPointer<OxBrickGroup> group;
    uint groupId;
    QList<Link> links;
};

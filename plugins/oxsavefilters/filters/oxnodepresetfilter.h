#pragma once

#include "oxpresetsavefilter.h"
#include "oxtime.h"

#include <QList>
#include <QPointer>

class OxNode;
struct OxNodePresetKind;

// A preset of the scene's nodes of one kind (lights, cameras): all of them
// or the selected ones, recreated by the preset script with their class,
// attributes and channel values (or keys over a frame range) under unique
// names. The kind gives the texts; the nodes are gathered by the pre-save
// check and written by writeFile.
class OxNodePresetFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    OxNodePresetFilter(const QString& description, const OxNodePresetKind& kind);

    OxFileIOFrame* getOptionsFrame() override;
    QString getPreIOErrorString() override;

    // The label a preset lists a node under: without a counter suffix such as
    // " (3)" or "()"; "Spot(a)" stays as it is.
    static QString presetLabel(const QString& label);
    // The animated range fitted into the scene's animation range `anim`.
    static OxTimeRange fitRange(OxTimeRange range, const OxTimeRange& anim);

protected:
    // The kind's options frame.
    virtual OxFileIOFrame* createFrame() = 0;
    bool buildScript(OxScript& script, const OxFileIOSettings& options) override;

private:
    void collectNodes();
    void writeBuildingCase(OxScript& script, int index, OxNode* node) const;
    void writeChannelCase(OxScript& script, int index, OxNode* node, bool saveCurFrame) const;

    const OxNodePresetKind& m_kind;
    // Held weakly: a node deleted between the check and the write is left out.
    QList<QPointer<OxNode>> m_nodes;
};

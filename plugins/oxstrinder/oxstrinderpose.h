#pragma once

#include "oxbase.h"
#include "oxnode.h"
#include "oxquat.h"
#include "oxvec3.h"

#include <QPixmap>
#include <QPointer>
#include <QVector>

class OxStrinderNodeData;

// One pose dot of a Strinder layer: a position on the layer and the stored
// state of a node and its bones, one node data per node of the node list
// (OxStrinderNodes::gatherNodes). A disabled pose takes no part in blending.
class OxStrinderPose : public OxBase {
    Q_OBJECT
public:
    // With `capture` the node's current state is stored, else default node data.
    explicit OxStrinderPose(float x = 0.0f, float y = 0.0f, OxNode* node = nullptr, bool capture = true);
    ~OxStrinderPose() override;

    float getX() const { return m_x; }
    float getY() const { return m_y; }
    void setPosition(float x, float y);
    OxNode* getNode() const { return m_node; }
    void setNode(OxNode* node) { m_node = node; }
    bool needsConversion() const { return m_needsConversion; }

    // Node data `index`; null when missing (a figure that changed since).
    OxStrinderNodeData* getNodeData(int index) const { return m_nodeData.value(index); }
    int getNumNodeData() const { return m_nodeData.size(); }
    // Takes ownership of `data` and deletes the entry it replaces.
    void setNodeData(int index, OxStrinderNodeData* data);

    // Stores the node's current state, replacing every node data.
    void capture();
    // Writes the stored state to the node and its bones.
    void apply();
    // Rebuilds node data stored by older versions in today's form.
    void convertLegacyPose();

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;

    enum Section : short {
        SectionCurrentForm = 521,
        SectionPosition = 528,
        SectionNode = 529,
        SectionNodeData = 530,
        SectionImage = 536,
        // Kept so that a disabled dot stays disabled; older readers skip it.
        SectionDisabled = 537
    };

public Q_SLOTS:
    QString getImagePath() const { return m_imagePath; }
    void setImagePath(QString path);
    bool isDisabled() const { return m_disabled; }
    void setDisabled(bool disabled);
    double getImageScale() const { return m_imageScale; }
    void setImageScale(double scale);
    // The dot's picture, grey while the pose is disabled; null without one.
    QPixmap getImage();
    // New node data for every node named `nodeName`.
    void setNodeData(QString nodeName, OxVec3 pos, OxVec3 scale, double genScale, OxQuat rot);
    // The node data of the first node named `nodeName`, or with `isTopLevel`
    // of the first node that is not a bone.
    OxStrinderNodeData* findNodeData(QString nodeName, bool isTopLevel = false) const;

Q_SIGNALS:
    void poseChanged();

private:
    void clearNodeData();
    void resizeNodeData(int size);
    // The image with every pixel made grey, alpha kept.
    static QImage greyed(const QImage& image);

    float m_x = 0.0f;
    float m_y = 0.0f;
    QPointer<OxNode> m_node;
    QVector<OxStrinderNodeData*> m_nodeData;
    bool m_needsConversion = true;
    bool m_disabled = false;
    QString m_imagePath;
    QPixmap m_image;
    double m_imageScale = 1.0;
    int m_skippedNodeData = 0;
};

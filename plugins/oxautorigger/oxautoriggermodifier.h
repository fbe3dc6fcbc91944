#pragma once

#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxmatrix3.h"
#include "oxmodifier.h"
#include "oxskeleton.h"

#include <QList>
#include <QPointer>
#include <QVector>

class OxAutoRiggerModData;

// Moves the vertices of an item fit to a figure with the figure's bones: each
// bound vertex by the blend of its bones' motions since binding. The bindings,
// bones and bind matrices arrive from scene files only.
class OxAutoRiggerModifier : public OxModifier {
    Q_OBJECT
public:
    Q_INVOKABLE OxAutoRiggerModifier();
    ~OxAutoRiggerModifier() override;

    // Codes of apply.
    enum ApplyResult : unsigned int { Applied = 0, NoBindings = 97 };

    unsigned int apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const override;
    unsigned int applyInverse(OxVertexMesh& mesh, const OxNode& node) const;

    OxAutoRiggerModData* getBindData() const { return m_bindData; }
    const QList<QPointer<OxBone>>& getBones() const { return m_bones; }
    OxSkeleton* getBindSkeleton() const { return m_bindSkeleton; }
    OxNode* getTargetNode() const { return m_targetNode; }
    OxBoolProperty* getEnableProperty() const { return m_enabled; }

    void setStorablePaths(const QString& path);

    OX_SAVES_SECTIONS_AND_POINTERS
    void postLoadFile(OxInFile* file) override;

    enum AutoRiggerSection : short {
        SectionBindData = 4145,
        SectionBaseMatrix = 4147,
        SectionBindSkeleton = 4148,
        SectionTargetNode = 4149,
        SectionBones = 4150,
        SectionEnableProperty = 4151
    };

private Q_SLOTS:
    void bindSkeletonRemoved(OxSkeleton* skeleton);

private:
    void setBindData(OxAutoRiggerModData* data);
    void loadBones(OxInFile* file);
    void saveBones(OxOutFile* file) const;
    void resolveBindings();
    void removeFromItem();

    OxAutoRiggerModData* m_bindData = nullptr;
    QList<QPointer<OxBone>> m_bones;
    QVector<OxMatrix3> m_bindMatrices;
    OxMatrix3 m_baseMatrix;
    QPointer<OxSkeleton> m_bindSkeleton;
    QPointer<OxNode> m_targetNode;
    QPointer<OxBoolProperty> m_enabled;
};

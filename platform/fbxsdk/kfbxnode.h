#pragma once

#include <QStringList>
#include <QVector>

#include "kfbxobject.h"
#include "kfbxvector4.h"
#include "kfbxxmatrix.h"

class KFbxNodeAttribute;
class KFbxSurfacePhong;

// A node of the scene tree: a transform, an optional attribute, materials
// and children. Its default translation, rotation (degrees) and scaling are
// the values of its "Lcl Translation", "Lcl Rotation" and "Lcl Scaling"
// properties, whose curve nodes per take hold its animation.
class FBXSDK_EXPORT KFbxNode : public KFbxObject {
public:
    enum EShadingMode { eHARD_SHADING, eWIRE_FRAME, eFLAT_SHADING, eLIGHT_SHADING, eTEXTURE_SHADING, eFULL_SHADING };
    // How the parent's rotation and scaling pass down: RrSs, RSrs (the default), Rrs.
    enum ETransformInheritType { eINHERIT_RrSs = 0, eINHERIT_RSrs = 1, eINHERIT_Rrs = 2 };
    // The source set is what the file holds; the destination set is kept for callers that read it back.
    enum EPivotSet { eSOURCE_SET = 0, eDESTINATION_SET = 1 };
    enum EPivotState { ePIVOT_STATE_ACTIVE, ePIVOT_STATE_REFERENCE };

    static KFbxNode* create(KFbxSdkManager* manager, const QString& name);

    // Replaces the node's attribute; an attribute that served another node moves here.
    void setNodeAttribute(KFbxNodeAttribute* attribute);
    KFbxNodeAttribute* getNodeAttribute() const { return attribute; }

    // Moves `child` here from its former parent; a node cannot become its own ancestor (false).
    bool addChild(KFbxNode* child);
    void removeChild(KFbxNode* child);
    int getChildCount() const { return children.size(); }
    KFbxNode* getChild(int i) const { return children.value(i); }
    KFbxNode* getParent() const { return parent; }

    void setDefaultT(const KFbxVector4& translation);
    void setDefaultR(const KFbxVector4& rotation);
    void setDefaultS(const KFbxVector4& scaling);
    KFbxVector4 getDefaultT() const;
    KFbxVector4 getDefaultR() const;
    KFbxVector4 getDefaultS() const;
    KFbxProperty lclTranslation() { return findProperty(QStringLiteral("Lcl Translation")); }
    KFbxProperty lclRotation() { return findProperty(QStringLiteral("Lcl Rotation")); }
    KFbxProperty lclScaling() { return findProperty(QStringLiteral("Lcl Scaling")); }
    // The parent's global default position × T · Rp · Rpre · R · Rpost⁻¹ · Rp⁻¹ · S of this node, as readers
    // compute it: R in the source set's rotation order, the pre- and post-rotation (XYZ) only while the
    // rotation is active, Rp the rotation pivot.
    KFbxXMatrix getGlobalDefaultPosition() const;

    void setShadingMode(EShadingMode mode) { shadingMode = mode; }
    EShadingMode getShadingMode() const { return shadingMode; }
    void setTransformationInheritType(ETransformInheritType type);
    ETransformInheritType getTransformationInheritType() const;
    void setRotationActive(bool active);
    bool getRotationActive() const;

    // Rotation order 0 XYZ, 1 XZY, 2 YZX, 3 YXZ, 4 ZXY, 5 ZYX; other values are refused.
    void setRotationOrder(EPivotSet set, int order);
    int getRotationOrder(EPivotSet set) const { return pivots[set].rotationOrder; }
    void setPivotState(EPivotSet set, EPivotState state) { pivots[set].state = state; }
    EPivotState getPivotState(EPivotSet set) const { return pivots[set].state; }
    void setRotationPivot(EPivotSet set, const KFbxVector4& pivot) { pivots[set].rotationPivot = pivot; }
    KFbxVector4 getRotationPivot(EPivotSet set) const { return pivots[set].rotationPivot; }
    void setGeometricRotation(EPivotSet set, const KFbxVector4& r) { pivots[set].geometricRotation = r; }
    KFbxVector4 getGeometricRotation(EPivotSet set) const { return pivots[set].geometricRotation; }
    void setPreRotation(EPivotSet set, const KFbxVector4& r) { pivots[set].preRotation = r; }
    KFbxVector4 getPreRotation(EPivotSet set) const { return pivots[set].preRotation; }
    void setPostRotation(EPivotSet set, const KFbxVector4& r) { pivots[set].postRotation = r; }
    KFbxVector4 getPostRotation(EPivotSet set) const { return pivots[set].postRotation; }

    // Rotation limits in degrees, written as the node's "RotationMin" and "RotationMax".
    void setRotationLimits(const KFbxVector4& minimum, const KFbxVector4& maximum);
    KFbxVector4 getRotationMin() const;
    KFbxVector4 getRotationMax() const;

    // Returns the material's index; a material already on the node keeps its index.
    int addMaterial(KFbxSurfacePhong* material);
    int getMaterialCount() const { return materials.size(); }
    KFbxSurfacePhong* getMaterial(int i) const { return materials.value(i); }

    // Takes of the node. A take that already exists is reported (false) and made current.
    bool createTakeNode(const QString& take);
    bool setCurrentTakeNode(const QString& take);
    QString getCurrentTakeNodeName() const { return currentTake; }
    QStringList getTakeNodeNames() const { return takes; }

protected:
    using KFbxObject::KFbxObject;
    void forget(KFbxObject* gone) override;

private:
    struct PivotSet {
        int rotationOrder = 0;
        EPivotState state = ePIVOT_STATE_REFERENCE;
        KFbxVector4 rotationPivot{0, 0, 0, 1};
        KFbxVector4 geometricRotation{0, 0, 0, 1};
        KFbxVector4 preRotation{0, 0, 0, 1};
        KFbxVector4 postRotation{0, 0, 0, 1};
    };
    KFbxVector4 vectorProperty(const char* propertyName) const;
    void setVectorProperty(const char* propertyName, const KFbxVector4& value);

    KFbxNodeAttribute* attribute = nullptr;
    KFbxNode* parent = nullptr;
    QVector<KFbxNode*> children;
    QVector<KFbxSurfacePhong*> materials;
    EShadingMode shadingMode = eHARD_SHADING;
    PivotSet pivots[2];
    QStringList takes;
    QString currentTake;
};

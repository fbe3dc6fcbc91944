#pragma once

#include "oxzrelement.h"

#include <QList>
#include <QVector>

class OxFloatProperty;
class OxMorph;
class OxNode;
class OxWarpenModifier;

// A node of the loaded scene: transform, controls, children and the morphs and
// deformers of its object, taken when the wrapper is made. `parent` is the
// view the wrapper was reached from, not counted.
class OxZRNode : public OxZRElement, public virtual IOxZRNode {
public:
    OxZRNode(OxNode* node, IOxZRNode* parent);

    int getRotationOrder() override;
    void getLocalTransform(float pos[3], float rot[4], float scale[9]) override;
    void getOrientation(float rot[4]) override;
    float* getOrigin(float out[3]) override;
    float* getEndPoint(float out[3]) override;
    bool getXPosControlInfo(OxZRControlInfo* out) override;
    bool getYPosControlInfo(OxZRControlInfo* out) override;
    bool getZPosControlInfo(OxZRControlInfo* out) override;
    bool getXRotControlInfo(OxZRControlInfo* out) override;
    bool getYRotControlInfo(OxZRControlInfo* out) override;
    bool getZRotControlInfo(OxZRControlInfo* out) override;
    bool getScaleControlInfo(OxZRControlInfo* out) override;
    bool getXScaleControlInfo(OxZRControlInfo* out) override;
    bool getYScaleControlInfo(OxZRControlInfo* out) override;
    bool getZScaleControlInfo(OxZRControlInfo* out) override;
    int getNumChildren() override;
    IOxZRNode* getChild(int index) override;
    IOxZRNode* getParent() override;
    int getNumMorphs() override;
    IOxZRMorph* getMorph(int index) override;
    int getNumMagnets() override;
    IOxZRMagnet* getMagnet(int index) override;
    bool inheritsScale() override;
    void getInheritedScale(float xyz[3], float* uniform) override;
    void* getNodeHandle() override;
    bool isVisible() override;
    void queryInterface(const char* name, void** out) override;

    // The transform of any node as node slot 1 gives it.
    static void writeLocalTransform(const OxNode& node, float pos[3], float rot[4], float scale[9]);

protected:
    OxNode* node() const { return m_node; }
    const QVector<OxMorph*>& morphs() const { return m_morphs; }
    const QVector<OxWarpenModifier*>& magnets() const { return m_magnets; }

private:
    void takeModifiers();

    OxNode* m_node;
    IOxZRNode* m_parent;
    QVector<OxMorph*> m_morphs;
    QVector<OxWarpenModifier*> m_magnets;
    QList<OxNode*> m_children;
};

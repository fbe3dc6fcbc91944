/*
 * Declares the camera wrapper, a node wrapper that adds a pointer to the core camera and a kept
 * label.
 */
#pragma once

#include "oxzrnode.h"

class OxCamera;

// A camera and its focal length.
class OxZRCamera : public OxZRNode, public virtual IOxZRCamera {
public:
    OxZRCamera(OxCamera* camera, IOxZRNode* parent);

    OxZRText getLabel() override;
    float getFocalLength() override;
    void queryInterface(const char* name, void** out) override;

private:
    OxCamera* m_camera;
    QString m_label;
};

/*
 * Answers a host's camera questions: the label is a copy taken at construction, the focal length
 * is read from the core on each call.
 */
#include "oxzrcamera.h"

#include "oxcamera.h"
#include "oxzrinterfacename.h"
#include "oxzrtext.h"

OxZRCamera::OxZRCamera(OxCamera* camera, IOxZRNode* parent)
    : OxZRNode(camera, parent), m_camera(camera), m_label(camera->getLabel())
{
}

OxZRText OxZRCamera::getLabel()
{
    return oxZRText(m_label);
}

float OxZRCamera::getFocalLength()
{
    return m_camera->getFocalLength();
}

void OxZRCamera::queryInterface(const char* name, void** out)
{
    // The cast selects the interface's own address before it turns into a void pointer.
    if (oxZRAsksFor(name, "IOxZRCamera"))
        *out = static_cast<IOxZRCamera*>(this);
    else
        OxZRNode::queryInterface(name, out);
}

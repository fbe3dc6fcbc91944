#include "oxobjexportframe.h"

OxOBJExportFrame::OxOBJExportFrame(QWidget* parent)
    : OxFileIOFrame(QStringLiteral("Wavefront OBJ Export"), parent, QStringLiteral("OBJExportFrame"))
{
}

void OxOBJExportFrame::setFrameOptions(OxSettings& settings)
{
    m_settings.clear();
    m_settings.overlay(settings);
}

void OxOBJExportFrame::getFrameOptions(OxSettings& settings)
{
    settings = m_settings;
}

void OxOBJExportFrame::getLodSettings(OxTArray<OxLodSetting>& settings) const
{
    settings.setNum(0);
}

/*
 * Gives the four settings hooks empty bodies, so a frame overrides just those it needs and the
 * others leave the settings untouched.
 */
#include "oxfileioframe.h"

OxFileIOFrame::OxFileIOFrame(const QString& label, QWidget* parent, const QString& name) : OxOptionsFrame(label, parent, name) {}

void OxFileIOFrame::setFrameOptions(OxSettings&) {}

void OxFileIOFrame::getFrameOptions(OxSettings&) {}

void OxFileIOFrame::copySettingsFrom(const OxFileIOSettings*) {}

void OxFileIOFrame::copySettingsTo(OxFileIOSettings*) {}

/*
 * Hands the shared switch base its label, its description and the pane's getter, setter and change
 * signal; the switch state stays in the pane.
 */
#include "oxstrinderplayaudioaction.h"

#include "oxstrinderpane.h"

OxStrinderPlayAudioAction::OxStrinderPlayAudioAction()
    : OxStrinderSwitchAction(
          tr("Play Audio"),
          tr("If on, the audio file for the scene (if one is present) is played while previewing and recording."),
          &OxStrinderPane::playAudio, &OxStrinderPane::setPlayAudio, &OxStrinderPane::playAudioChanged)
{
    setObjectName(QStringLiteral("OxStrinderPlayAudioAction"));
}

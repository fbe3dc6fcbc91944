#pragma once

#include "oxaction.h"
#include "oxtessarochannel.h"

class QProcess;
class QTimer;

// The action that sends nodes to the Tessaro modeller and takes meshes back,
// over the modeller's message map polled every 50 ms.
class OxTessaroBridge : public OxAction {
    Q_OBJECT
public:
    static constexpr int pollInterval = 50;

    OxTessaroBridge();

    OxTessaroChannel& channel() { return m_channel; }
    QTimer* pollTimer() const { return m_timer; }
    QProcess* modellerProcess() const { return m_process; }

private:
    OxTessaroChannel m_channel;
    QTimer* m_timer;
    QProcess* m_process;
};

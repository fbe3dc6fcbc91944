#include "ox3dmousedaemon.h"

#include "ox3dmousekeyboard.h"
#include "ox3dmousesensor.h"

#include <QSocketNotifier>
#include <cmath>
#include <sys/socket.h>
// Last: the library's header brings X11's macros along.
#include <spnav.h>

namespace {

// The daemon reports each axis in raw counts (about ±350 at full
// deflection); the driver's units are a hundredth of that for a
// translation, and its angle is the counts' length.
constexpr double kCountsPerUnit = 100.0;

// The driver's type codes of the controllers the daemon names.
int driverTypeOf(int daemonType)
{
    switch (daemonType) {
    case SPNAV_DEV_SEXP:
        return 4;
    case SPNAV_DEV_SNAV:
    case SPNAV_DEV_SNAVNB:
        return 6;
    case SPNAV_DEV_STRAVEL:
        return 25;
    case SPNAV_DEV_SPILOT:
    case SPNAV_DEV_SPILOTPRO:
        return 29;
    default:
        // Connected, but of no type the driver names (older daemons do not say).
        return -1;
    }
}

// The one connection of the process.
Ox3DMouseDaemon* g_open = nullptr;

} // namespace

Ox3DMouseDaemon::Ox3DMouseDaemon(Ox3DMouseSensor* sensor, Ox3DMouseKeyboard* keyboard, QObject* parent)
    : QObject(parent), m_sensor(sensor), m_keyboard(keyboard)
{
}

Ox3DMouseDaemon::~Ox3DMouseDaemon()
{
    close();
}

bool Ox3DMouseDaemon::open()
{
    if (isOpen())
        return true;
    if (g_open || spnav_open() == -1)
        return false;
    g_open = this;
    m_type = driverTypeOf(spnav_dev_type());
    m_notifier = std::make_unique<QSocketNotifier>(spnav_fd(), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &Ox3DMouseDaemon::readEvents);
    return true;
}

int Ox3DMouseDaemon::deviceType() const
{
    return isOpen() ? m_type : 0;
}

void Ox3DMouseDaemon::readEvents()
{
    spnav_event event;
    bool any = false;
    while (isOpen() && spnav_poll_event(&event) > 0) {
        any = true;
        if (event.type == SPNAV_EVENT_MOTION) {
            const spnav_event_motion& motion = event.motion;
            Ox3DMouseRotation rotation{double(motion.rx), double(motion.ry), double(motion.rz), 0.0};
            rotation.angle = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z);
            if (rotation.angle > 0.0) {
                rotation.x /= rotation.angle;
                rotation.y /= rotation.angle;
                rotation.z /= rotation.angle;
            }
            Ox3DMouseTranslation translation{motion.x / kCountsPerUnit, motion.y / kCountsPerUnit, motion.z / kCountsPerUnit,
                                             0.0};
            translation.length =
                std::sqrt(translation.x * translation.x + translation.y * translation.y + translation.z * translation.z);
            m_sensor->report(rotation, translation);
        } else if (event.type == SPNAV_EVENT_BUTTON) {
            if (event.button.press)
                emit m_keyboard->keyDown(event.button.bnum);
            else
                emit m_keyboard->keyUp(event.button.bnum);
        }
    }
    // Readable with no event: the daemon closed its end, the connection ends.
    char next;
    if (!any && isOpen() && ::recv(spnav_fd(), &next, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
        close();
}

void Ox3DMouseDaemon::close()
{
    if (!isOpen())
        return;
    m_notifier.reset();
    spnav_close();
    g_open = nullptr;
    m_type = 0;
}

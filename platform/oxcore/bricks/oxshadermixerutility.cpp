#include "oxshadermixerutility.h"

#include <atomic>

QString OxShaderMixerUtility::getNewToken()
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("oxtoken%1").arg(++counter);
}

/*
 * Holds a slider's number and passes every new value, range or clamping change through constrain,
 * so the stored value follows the current rules. A drag counts from the value saved by beginDrag,
 * so that call must come before dragBy or cancelDrag. Text goes out through text and comes back
 * through parse.
 */
#include "oxsliderrange.h"

#include <QLocale>
#include <cmath>
#include <utility>

double OxSliderRange::constrain(double value) const
{
    // NaN or infinity keeps the current value.
    if (!std::isfinite(value))
        value = m_value;
    if (m_wholeNumbers)
        value = std::round(value);
    if (m_clamped)
        value = std::min(std::max(value, m_minimum), m_maximum);
    return value;
}

bool OxSliderRange::setValue(double value)
{
    const double constrained = constrain(value);
    // Pushing past a limit is no change: at a maximum of 1, 1.4 is clamped to 1 and returns false.
    if (constrained == m_value)
        return false;
    m_value = constrained;
    return true;
}

void OxSliderRange::setMinMax(double minimum, double maximum)
{
    if (minimum > maximum)
        std::swap(minimum, maximum);
    m_minimum = minimum;
    m_maximum = maximum;
    m_value = constrain(m_value);
}

void OxSliderRange::setClamped(bool clamped)
{
    m_clamped = clamped;
    m_value = constrain(m_value);
}

void OxSliderRange::setSensitivity(double sensitivity)
{
    if (sensitivity > 0.0 && std::isfinite(sensitivity))
        m_sensitivity = sensitivity;
}

double OxSliderRange::fraction() const
{
    // -1 means there is no position to show, and an empty range would divide by zero.
    if (!m_clamped || m_maximum <= m_minimum)
        return -1.0;
    return (m_value - m_minimum) / (m_maximum - m_minimum);
}

QString OxSliderRange::text() const
{
    if (m_percent)
        return QString::number(m_value * 100.0, 'f', 1) + QLatin1Char('%');
    if (m_wholeNumbers)
        return QString::number(qint64(m_value));
    return QString::number(m_value, 'f', 3);
}

bool OxSliderRange::parse(const QString& text, double& value) const
{
    QString clean = text.trimmed();
    const bool percent = clean.endsWith(QLatin1Char('%'));
    if (percent)
        clean.chop(1);
    bool ok = false;
    double number = clean.trimmed().toDouble(&ok);
    // The user's locale is the second try, for input such as "0,5".
    if (!ok)
        number = QLocale().toDouble(clean.trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return false;
    // With percent display both "45" and "45%" give 0.45.
    value = (m_percent || percent) ? number / 100.0 : number;
    return true;
}

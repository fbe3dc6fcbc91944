/*
 * Provides the rows, checks and storage that the option panes of the primitives share. A subclass
 * adds its rows with addLength and addCount and keeps the returned indices, which every later read
 * or check takes. Values live in the line edits as text and are parsed again on each read, so no
 * copy can fall out of step. The checks only warn and report; a subclass is expected to call
 * storeValues after they have passed.
 */
#include "oxprimitivepane.h"

#include "oxappsettings.h"
#include "oxmessagebox.h"
#include "oxstyle.h"
#include "oxunitsbox.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstring>

namespace {

const char kSettingsGroup[] = "Primitives";

} // namespace

// The validators are created before any row because addLength and addCount attach them to their
// edits.
OxPrimitivePane::OxPrimitivePane(QWidget* parent)
    : QWidget(parent), m_grid(new QGridLayout), m_lengthValidator(new QDoubleValidator(this)),
      m_countValidator(new QIntValidator(this))
{
    // The lower bounds keep negative numbers from being typed. Zero and an empty field remain
    // possible and are left to the check methods.
    m_lengthValidator->setBottom(0.0);
    m_countValidator->setBottom(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* options = new QGroupBox(tr("Options :"), this);
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(margin, margin, margin, margin);
    optionsLayout->setSpacing(margin);
    // Adding the grid to a layout that belongs to a widget gives it an owner; until then it has no
    // parent.
    optionsLayout->addLayout(m_grid);
    layout->addWidget(options);
}

QString OxPrimitivePane::encodeDimension(float value)
{
    // Copying the bits keeps the value exact, so two lengths share a text only if their bits are
    // equal. For 1.0f the bits are 0x3F800000, which gives "vo0000".
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QString::number(bits, 32);
}

QString OxPrimitivePane::encodeDimensions(float first, float second)
{
    // The underscore is not a base-32 digit, so the two parts can be told apart.
    return QStringLiteral("%1_%2").arg(encodeDimension(first), encodeDimension(second));
}

int OxPrimitivePane::addRow(const QString& label, const QString& key, QLineEdit* edit)
{
    // The index is both the grid row and the position in m_fields, so rows may only be appended,
    // never removed or reordered.
    const int row = m_fields.size();
    auto* text = new QLabel(label, this);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // At least the style's label width; the column widens to the longest label.
    text->setMinimumWidth(qMax(OxStyle::customMetric(OxStyle::PaneTitleMetric), text->sizeHint().width()));
    edit->setAlignment(Qt::AlignRight);
    // The dialog keeps its smallest size: room for a value of eight digits.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    m_grid->addWidget(text, row, 0);
    m_grid->addWidget(edit, row, 1);
    // Warnings use the label without its colon: "Size :" becomes "Size".
    QString name = label;
    name.remove(QLatin1Char(':'));
    // The null unit box marks the row as a count; addLength fills in the box and its key
    // afterwards.
    m_fields.append({name.trimmed(), key, QString(), edit, nullptr});
    return row;
}

int OxPrimitivePane::addLength(const QString& label, const QString& key, float defaultValue, const QString& unitKey,
                               int defaultUnit)
{
    const OxAppSettings settings{QLatin1String(kSettingsGroup)};
    const float stored = settings.getFloatValue(key, defaultValue);
    // Six significant digits are shown, and the text is what later reads parse: a stored 0.1234567
    // comes back as 0.123457.
    auto* edit = new QLineEdit(QString::number(stored > 0.0f ? stored : defaultValue, 'g', 6), this);
    edit->setValidator(m_lengthValidator);
    const int field = addRow(label, key, edit);
    auto* units = new OxUnitsBox(this);
    units->setCurrentIndex(settings.getIntValue(unitKey, defaultUnit));
    m_grid->addWidget(units, field, 2);
    m_fields[field].unitKey = unitKey;
    m_fields[field].units = units;
    return field;
}

int OxPrimitivePane::addCount(const QString& label, const QString& key, int defaultValue)
{
    const OxAppSettings settings{QLatin1String(kSettingsGroup)};
    // Unlike a length, a stored count is shown unchanged even when it is 0; checkCount deals with
    // it later.
    auto* edit = new QLineEdit(QString::number(settings.getIntValue(key, defaultValue)), this);
    edit->setValidator(m_countValidator);
    return addRow(label, key, edit);
}

float OxPrimitivePane::lengthValue(int field) const
{
    return m_fields.at(field).edit->text().toFloat();
}

int OxPrimitivePane::countValue(int field) const
{
    return m_fields.at(field).edit->text().toInt(nullptr, 10);
}

float OxPrimitivePane::centimetres(int field) const
{
    // Meant for rows made by addLength, since a count row has no unit box to convert with.
    return toCentimetres(m_fields.at(field).units, lengthValue(field));
}

void OxPrimitivePane::warn(const QString& text) const
{
    // The message box takes a non-const parent; the cast lets the check methods stay const.
    OxMessageBox::warning(const_cast<OxPrimitivePane*>(this), tr("Create New Primitive"), text);
}

bool OxPrimitivePane::checkPositive(int field) const
{
    if (lengthValue(field) > 0.0f)
        return true;
    warn(tr("%1 must be greater than 0.").arg(m_fields.at(field).name));
    return false;
}

bool OxPrimitivePane::checkCount(int field, int minimum) const
{
    // Only one of the two warnings can apply, and both limits are themselves allowed values.
    const int value = countValue(field);
    if (value < minimum)
        warn(tr("%1 must be at least %2.").arg(m_fields.at(field).name).arg(minimum));
    else if (value > MaxCount)
        warn(tr("%1 must be at most %2.").arg(m_fields.at(field).name).arg(MaxCount));
    return value >= minimum && value <= MaxCount;
}

bool OxPrimitivePane::checkBudget(const OxPrimitiveCounts& counts) const
{
    // The limit on each count does not bound their product: a cone with 10000 sides and 10000
    // segments has 100,010,002 vertices, well over the 16,777,216 allowed.
    if (counts.vertices <= MaxVertices)
        return true;
    warn(tr("These options make %1 vertices; a primitive may have at most %2.").arg(counts.vertices).arg(MaxVertices));
    return false;
}

void OxPrimitivePane::storeValues() const
{
    OxAppSettings settings{QLatin1String(kSettingsGroup)};
    for (int field = 0; field < m_fields.size(); ++field) {
        const Field& row = m_fields.at(field);
        // Lengths are stored in the unit they were typed in, together with that unit's index, so
        // reloading them involves no conversion. The two must be written as a pair.
        if (row.units) {
            settings.setFloatValue(row.key, lengthValue(field));
            settings.setIntValue(row.unitKey, row.units->currentIndex());
        } else {
            settings.setIntValue(row.key, countValue(field));
        }
    }
}

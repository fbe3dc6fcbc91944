/*
 * Lays out up to eight property controls around a drag handle and passes mixing calls on to all of
 * them. addProperties() fills the cells and ties value changes to a delayed refresh; clear()
 * undoes both and has to come before another fill, since addProperties() only appends. Two timers
 * share the image work: the single-shot one waits until the values settle, then restarts the
 * zero-interval one, which takes the controls in turn.
 */
#include "oxezicongridwgt.h"

#include "cdropbutton.h"
#include "oxezpropertiescontrol.h"
#include "oxezpropertiesdragger.h"
#include "oxezpropertiespage.h"
#include "oxfloatproperty.h"

#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

OxEzIconGridWgt::OxEzIconGridWgt(QWidget* parent, OxEzPropertiesPage* page)
    : QWidget(parent), m_page(page), m_imageTimer(new QTimer(this)), m_refreshTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("ShapePropertiesIconGridWgt"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout = new QGridLayout;
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        m_gridLayout->setColumnStretch(i, 100);
        m_gridLayout->setRowStretch(i, 100);
    }
    layout->addLayout(m_gridLayout, 0);
    layout->addWidget(new CDropButton(this, page ? page->getWgt() : nullptr), 0, Qt::AlignBottom);
    m_imageTimer->setInterval(0);
    connect(m_imageTimer, &QTimer::timeout, this, &OxEzIconGridWgt::makeImageTimeout);
    // Starting a running timer begins its interval anew, so a burst of changes ends in one
    // refresh, kRefreshDelay milliseconds after the last of them.
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kRefreshDelay);
    connect(m_refreshTimer, &QTimer::timeout, this, &OxEzIconGridWgt::scheduleMakeImages);
}

void OxEzIconGridWgt::addProperties(QVector<OxProperty*> properties)
{
    if (properties.isEmpty())
        return;
    // Connects every non-null property given, also those outside this page's eight. The
    // connections are kept so that clear() can cut them while the properties live on.
    for (OxProperty* property : qAsConst(properties))
        if (property)
            m_valueConnections << connect(property, &OxProperty::currentValueChanged, this, &OxEzIconGridWgt::scheduleRefresh);
    int index = m_page ? m_page->getFirstIndex() : 0;
    // Cells run row by row, so cell 5 is row 1, column 2, and cell 4 is the centre kept for the
    // handle. With 11 properties and a first index of 8, cells 0 to 2 show properties 8 to 10 and
    // the other five outer cells get spacers.
    for (int cell = 0; cell < 9; ++cell) {
        if (cell == 4)
            continue;
        auto* property = qobject_cast<OxFloatProperty*>(properties.value(index));
        if (index < properties.size()) {
            auto* control = new OxEzPropertiesControl(property, this, this);
            m_gridLayout->addWidget(control, cell / 3, cell % 3);
            control->show();
            m_controls.append(control);
            ++index;
        } else {
            auto* spacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
            m_gridLayout->addItem(spacer, cell / 3, cell % 3, 1, 1);
            m_spacers.append(spacer);
        }
    }
    m_dragger = new OxEzPropertiesDragger(this, this);
    placeDragger();
    m_dragger->show();
    m_dragger->setDrawHandle(true);
}

void OxEzIconGridWgt::clear()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_valueConnections))
        disconnect(connection);
    m_valueConnections.clear();
    // A refresh left pending would restart thumbnail production after the grid was cleared.
    m_refreshTimer->stop();
    if (m_dragger) {
        m_dragger->deleteLater();
        m_dragger = nullptr;
    }
    for (int i = m_controls.size() - 1; i >= 0; --i)
        m_controls[i]->deleteLater();
    m_controls.clear();
    for (QSpacerItem* spacer : qAsConst(m_spacers)) {
        // The layout owns the items added to it. Taking the spacer out first keeps the layout from
        // holding, and later deleting, a dead pointer.
        m_gridLayout->removeItem(spacer);
        delete spacer;
    }
    m_spacers.clear();
}

void OxEzIconGridWgt::placeDragger()
{
    // The cell has its final geometry only once the layout has run, so showing and resizing the
    // widget place the handle again.
    if (m_dragger)
        m_dragger->setGeometry(m_gridLayout->cellRect(1, 1));
}

void OxEzIconGridWgt::beginMix(int, int)
{
    for (OxEzPropertiesControl* control : qAsConst(m_controls))
        control->beginMix();
}

void OxEzIconGridWgt::mix(int x, int y)
{
    for (OxEzPropertiesControl* control : qAsConst(m_controls))
        control->mix(x, y);
}

void OxEzIconGridWgt::endMix(int, int)
{
    for (OxEzPropertiesControl* control : qAsConst(m_controls))
        control->endMix();
}

bool OxEzIconGridWgt::anyChanged() const
{
    for (const OxEzPropertiesControl* control : m_controls)
        if (control->hasChanged())
            return true;
    return false;
}

QRect OxEzIconGridWgt::mixArea() const
{
    QRect area = m_gridLayout->contentsRect();
    if (m_dragger) {
        // For a grid of 210 by 255 at the origin and a handle of 60 by 75, right becomes 149 and
        // bottom 179. A control at (150, 180) then widens them to 150 and 180, so the handle can
        // reach its corner exactly.
        area.setRight(area.right() - m_dragger->width());
        area.setBottom(area.bottom() - m_dragger->height());
    }
    for (const OxEzPropertiesControl* control : m_controls) {
        const QPoint p = control->pos();
        area.setRight(qMax(area.right(), p.x()));
        area.setLeft(qMin(area.left(), p.x()));
        area.setBottom(qMax(area.bottom(), p.y()));
        area.setTop(qMin(area.top(), p.y()));
    }
    return area;
}

QSize OxEzIconGridWgt::minimumSizeHint() const
{
    const int s = m_gridLayout->spacing();
    // Three columns and three rows have two gaps each: a spacing of 6 gives 207 by 252.
    return QSize(195 + 2 * s, 240 + 2 * s);
}

QSize OxEzIconGridWgt::sizeHint() const
{
    return minimumSizeHint();
}

void OxEzIconGridWgt::showEvent(QShowEvent*)
{
    placeDragger();
}

void OxEzIconGridWgt::resizeEvent(QResizeEvent*)
{
    placeDragger();
}

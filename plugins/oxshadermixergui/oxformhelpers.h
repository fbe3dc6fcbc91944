#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMargins>
#include <QString>

// Small steps the mixer's forms share.
namespace oxform {
// Gives a form's widget, layout or action its object name.
template <typename T> T* named(T* object, const QString& name)
{
    object->setObjectName(name);
    return object;
}

inline void space(QLayout* layout, int spacing, const QMargins& margins)
{
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
}

inline void okCancel(QDialogButtonBox* box)
{
    box->setOrientation(Qt::Horizontal);
    box->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

// OK accepts the dialog, Cancel rejects it.
inline void connectButtons(QDialogButtonBox* box, QDialog* dialog)
{
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}
} // namespace oxform

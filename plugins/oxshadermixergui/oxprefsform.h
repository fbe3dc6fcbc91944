#pragma once

#include "oxformhelpers.h"

#include <QFormLayout>

class QDialog;
class QDialogButtonBox;
class QSize;

// What the mixer's preference forms share: labelled rows in a form layout
// over OK and Cancel. A form places its own widgets, each under the object
// name it is found by, and gives their texts.
class OxPrefsForm {
public:
    QFormLayout* formLayout = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

protected:
    // Names `dialog` (unless it has a name), sizes it and lays it out with
    // `horizontalSpacing` between labels and fields.
    void beginForm(QDialog* dialog, const char* name, const QSize& size, int horizontalSpacing);
    template <typename Widget> Widget* place(const char* name, int row, QFormLayout::ItemRole role)
    {
        auto* widget = oxform::named(new Widget(formLayout->parentWidget()), QLatin1String(name));
        formLayout->setWidget(row, role, widget);
        return widget;
    }
    void placeButtons(int row, QFormLayout::ItemRole role);
    // Once the texts are set: OK accepts, Cancel rejects, and the dialog's
    // slots named after the widgets connect.
    void finishForm(QDialog* dialog);
};

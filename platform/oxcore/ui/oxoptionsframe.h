#pragma once

#include "oxcore_export.h"

#include <QFrame>

// A page of options (renderer options, import and export options): the
// dialog showing it calls applyChanges on OK and resetOptions for defaults.
class OXCORE_EXPORT OxOptionsFrame : public QFrame {
    Q_OBJECT
public:
    explicit OxOptionsFrame(const QString& label = QString(), QWidget* parent = nullptr, const QString& name = QString());
    ~OxOptionsFrame() override;

    QString getLabel() const { return m_label; }

public Q_SLOTS:
    virtual void applyChanges();
    virtual void resetOptions();
    // Whether the options as entered can be applied.
    virtual bool applyValid();
    // Shows the options as they were last applied.
    virtual void restoreOptions();

Q_SIGNALS:
    void optionsChanged();

private:
    QString m_label;
};

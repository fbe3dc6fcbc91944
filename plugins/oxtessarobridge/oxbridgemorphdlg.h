#pragma once

#include "oxbasicdialog.h"

#include <QString>

class OxNode;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Create Morph": what becomes of a shape the modeller sent back for a node,
// and for a morph its group path, name and whether an existing one of that
// name may be overridden. The bridge reads the choices once it is accepted.
class OxBridgeMorphDlg : public OxBasicDialog {
    Q_OBJECT
public:
    OxBridgeMorphDlg(const QString& nodeLabel, QWidget* parent, OxNode* node);
    ~OxBridgeMorphDlg() override;

    QString getMorphName() const { return m_morphName; }
    QString getGroupPath() const { return m_groupPath; }
    QString getAction() const { return m_action; }
    bool getOverrideExisting() const { return m_overrideExisting; }

protected:
    void apply() override;

protected Q_SLOTS:
    void actionChanged(const QString& action);

private:
    // A row of the settings box: `label` then `field`, then `stretch` when above 0.
    void addRow(QWidget* box, const QString& label, QWidget* field, int margin, int stretch);

    QString m_morphName;
    QString m_groupPath;
    QString m_action = QStringLiteral("Create Morph");
    bool m_overrideExisting = false;
    QComboBox* m_groupBox = nullptr;
    QComboBox* m_actionBox = nullptr;
    QLineEdit* m_nameField = nullptr;
    QCheckBox* m_overrideCheck = nullptr;
};

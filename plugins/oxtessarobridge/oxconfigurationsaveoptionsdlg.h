#pragma once

#include "oxbasicdialog.h"

class QCheckBox;
class QRadioButton;

// "Project Save Options": whether a project save also writes the object
// configurations, and whether paths are stored relative or absolute. The
// choices reach the fields only when the user accepts.
class OxConfigurationSaveOptionsDlg : public OxBasicDialog {
    Q_OBJECT
public:
    explicit OxConfigurationSaveOptionsDlg(QWidget* parent);
    ~OxConfigurationSaveOptionsDlg() override;

    bool saveObjectConfigurations() const { return m_saveObjectConfigurations; }
    bool relativePaths() const { return m_relativePaths; }
    bool accepted() const { return m_accepted; }

protected:
    void apply() override;

private:
    bool m_saveObjectConfigurations = true;
    bool m_relativePaths = true;
    bool m_accepted = false;
    QRadioButton* m_relativeButton;
    QCheckBox* m_saveObjectsBox;
};

#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;

// A text with ready-made values to start from: choosing one of the defaults
// in the combo box above copies it into the line edit below, where the user
// may change it.
class OxPathSelectionWgt : public QWidget {
    Q_OBJECT
public:
    OxPathSelectionWgt(QWidget* parent, const QString& textLabel, const QString& defaultsLabel, const QString& name);

    void setDefaults(const QStringList& defaults);
    // Puts the text in and selects it, so that typing replaces it.
    void setText(const QString& text);
    QString getText() const;

private:
    QComboBox* m_defaults;
    QLineEdit* m_text;
};

#pragma once

#include "cbvhnamemaps.h"

#include <QDialog>

class QComboBox;
class QHBoxLayout;
class QPushButton;

// Chooses a stored name map: to save the current mapping under (a stored
// name, or a new one typed after "New"), or to load, where maps can also be
// deleted. Run through the question seam (OxQuestions::execDialog).
class CPickMapDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { Load = 0, Save = 1 };
    // `current` is the map name shown first.
    CPickMapDialog(Mode mode, const QString& current);

    QString mapName() const { return m_mapName; }

    // Asks for a name and stores `entries` under it; `mapName` (the current
    // map name) becomes it. False when cancelled or not stored.
    static bool saveMap(QString& mapName, const CBvhNameMaps::Entries& entries);
    // Asks for a stored map; its entries, empty when cancelled.
    static CBvhNameMaps::Entries loadMap(QString& mapName);

    // A button whose tool tip is also its what's-this help.
    static QPushButton* tippedButton(const QString& text, const QString& tip);
    // The row of "Load Map" and "Save Map" of a dialog that is `purpose`
    // ("importing", "exporting") the data.
    static QHBoxLayout* mapButtonRow(const QString& purpose, QPushButton*& load, QPushButton*& save);

public Q_SLOTS:
    void makeEditable();
    void newSavedMapName(const QString& name);
    void deleteMap();
    void saveAndExit();

private:
    void fillMaps();

    Mode m_mode;
    QComboBox* m_maps;
    QString m_mapName;
};

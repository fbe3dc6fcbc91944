/*
 * Runs a modal dialog over the stored name maps, in a save or a load form chosen by m_mode. The
 * static saveMap and loadMap build it on the stack, run it, and use the chosen name only after it
 * was accepted. Meanwhile m_mapName follows the text of the combo box through signals, and
 * fillMaps rebuilds the list at the start and after a deletion.
 */
#include "cpickmapdialog.h"

#include "cbvhnamemaps.h"

#include "oxmessagebox.h"
#include "oxquestions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* addButton(QLayout* row, const QString& text, const QString& tip)
{
    QPushButton* button = CPickMapDialog::tippedButton(text, tip);
    row->addWidget(button);
    return button;
}

} // namespace

// The widgets are made without a parent; adding the rows to the dialog's layout hands them to the
// dialog, which deletes them with itself.
CPickMapDialog::CPickMapDialog(Mode mode, const QString& current) : m_mode(mode), m_maps(new QComboBox), m_mapName(current)
{
    setModal(true);
    setWindowTitle(mode == Save ? QStringLiteral("BVH Save Map") : QStringLiteral("BVH Load Maps"));
    setFixedSize(300, 80);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Stored Maps:")));
    top->addWidget(m_maps, 1);
    const QString tip = mode == Save ? QStringLiteral("A list of stored maps. Select the map to replace, or press the 'New' "
                                                      "button and type a name in this list.")
                                     : QStringLiteral("A list of stored maps. Select the map to load, or delete when no "
                                                      "longer needed.");
    m_maps->setToolTip(tip);
    m_maps->setWhatsThis(tip);
    if (mode == Save)
        connect(addButton(top, QStringLiteral("New"),
                          QStringLiteral("Press this button, then type the name into the edit box at left.")),
                &QPushButton::clicked, this, &CPickMapDialog::makeEditable);
    else
        connect(addButton(top, QStringLiteral("Delete"),
                          QStringLiteral("Select a map from the list at left, then press this button to delete it.")),
                &QPushButton::clicked, this, &CPickMapDialog::deleteMap);
    layout->addLayout(top);
    auto* bottom = new QHBoxLayout;
    QPushButton* ok = addButton(bottom, mode == Save ? QStringLiteral("Save") : QStringLiteral("Load"),
                                mode == Save ? QStringLiteral("Replace, or create a new map with the existing map data.")
                                             : QStringLiteral("Load, and apply the selected map to the list data."));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CPickMapDialog::saveAndExit);
    connect(addButton(bottom, QStringLiteral("Cancel"),
                      mode == Save
                          ? QStringLiteral("Cancel the 'Save Map' operation without changing the saved maps.")
                          : QStringLiteral("Cancel the 'Load Map' operation and continue to use the existing list data.")),
            &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(bottom);
    // Done before the two connections below, so this first filling does not call newSavedMapName;
    // fillMaps sets m_mapName itself.
    fillMaps();
    connect(m_maps, &QComboBox::textActivated, this, &CPickMapDialog::newSavedMapName);
    // Also reports each change while a name is being typed, which textActivated does not.
    connect(m_maps, &QComboBox::currentTextChanged, this, &CPickMapDialog::newSavedMapName);
}

void CPickMapDialog::fillMaps()
{
    // Once the signals are connected, clear() can empty m_mapName through newSavedMapName, so the
    // wanted name is copied first.
    const QString keep = m_mapName;
    m_maps->clear();
    m_maps->addItems(CBvhNameMaps::names());
    const int at = m_maps->findText(keep);
    if (at >= 0)
        m_maps->setCurrentIndex(at);
    else if (m_mode == Save && !keep.isEmpty()) {
        // The box must be editable first, as setEditText has no effect otherwise. With only
        // "Biped" stored and "Run" as the current name, Save shows "Run", while Load stays on
        // "Biped".
        makeEditable();
        m_maps->setEditText(keep);
    }
    m_mapName = m_maps->currentText();
}

void CPickMapDialog::makeEditable()
{
    // A list to load from stays pick-only, even if this public slot is called in Load mode.
    if (m_mode != Save)
        return;
    m_maps->setEditable(true);
    m_maps->setFocus();
}

void CPickMapDialog::newSavedMapName(const QString& name)
{
    m_mapName = name;
}

void CPickMapDialog::deleteMap()
{
    if (m_maps->currentText().isEmpty() || !CBvhNameMaps::remove(m_maps->currentText()))
        return;
    // The removed name is forgotten first, so fillMaps does not look for it and takes the entry
    // the box then shows, or an empty name when no map is left.
    m_mapName.clear();
    fillMaps();
}

void CPickMapDialog::saveAndExit()
{
    m_mapName = m_maps->currentText();
    // A name that would split the stored list is refused here.
    if (m_mode == Save && !CBvhNameMaps::isValidName(m_mapName)) {
        OxMessageBox::warning(this, QStringLiteral("BVH File Importer"),
                              QStringLiteral("A map name must not be empty or hold ';'."));
        return;
    }
    accept();
}

bool CPickMapDialog::saveMap(QString& mapName, const CBvhNameMaps::Entries& entries)
{
    CPickMapDialog pick(Save, mapName);
    // The order of the tests matters: nothing is stored after a cancel, and mapName changes only
    // once the save has succeeded.
    if (OxQuestions::execDialog(&pick) != QDialog::Accepted || !CBvhNameMaps::save(pick.mapName(), entries))
        return false;
    mapName = pick.mapName();
    return true;
}

CBvhNameMaps::Entries CPickMapDialog::loadMap(QString& mapName)
{
    CPickMapDialog pick(Load, mapName);
    // Load mode accepts an empty name, as when no map is stored, so it is treated like a cancel
    // and mapName keeps its value.
    if (OxQuestions::execDialog(&pick) != QDialog::Accepted || pick.mapName().isEmpty())
        return {};
    mapName = pick.mapName();
    return CBvhNameMaps::entries(mapName);
}

QPushButton* CPickMapDialog::tippedButton(const QString& text, const QString& tip)
{
    auto* button = new QPushButton(text);
    button->setToolTip(tip);
    button->setWhatsThis(tip);
    return button;
}

// The row comes back without a parent: the caller puts it in a layout and connects both buttons.
QHBoxLayout* CPickMapDialog::mapButtonRow(const QString& purpose, QPushButton*& load, QPushButton*& save)
{
    auto* row = new QHBoxLayout;
    load = addButton(row, QStringLiteral("Load Map"),
                     QStringLiteral("Load a stored name map, and change the name mapping before %1 the data.").arg(purpose));
    save = addButton(row, QStringLiteral("Save Map"),
                     QStringLiteral("Create, or replace a stored name map, using the current (displayed) mapping."));
    row->addStretch();
    return row;
}

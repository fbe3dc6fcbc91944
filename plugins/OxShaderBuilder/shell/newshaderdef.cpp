/*
 * Creates a new shader definition below the selected catalogue item. The parent chain of the
 * selection yields the top category, from which the new definition is duplicated, and the folder
 * that takes it. A name is asked for, together with a light type in light categories; then the
 * copy gets default blocks, joins the folder and is saved. A cancelled dialog or an existing file
 * ends the work before a definition is built, and a failed save deletes it again.
 */
#include "newshaderdef.h"

#include "lighttype.h"
#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxnameblockdlg.h"
#include "oxquestions.h"
#include "shaderbuilderpaths.h"
#include "shaderbuilderutils.h"
#include "vdshaderdef.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>
#include <iterator>

namespace {

// The light type of each row of the dialog's type list.
const qint32 lightTypeOfRow[] = {LightType::Distant, LightType::Ambient, LightType::Spot, LightType::Point, LightType::Area};

void showCreationError(const QString& text)
{
    OxMessageBox::critical(oxApp->getDialogParent(), QStringLiteral("Shader Creation Error"), text, QMessageBox::Ok);
}

QString categoryTypeName(qint32 type)
{
    // The upper bound comes from the table itself, so a type without a folder name gives a null
    // string instead of a read past the end.
    return type >= 0 && type < int(std::size(shaderTypeFolderNames)) ? QLatin1String(shaderTypeFolderNames[type]) : QString();
}

} // namespace

void inputLightNameAndType(qint32& lightType, QString& name)
{
    // Both results are set before the dialog opens, so a cancel returns a null name and -1
    // whatever the caller passed in.
    name = QString();
    lightType = LightType::None;
    OxNameBlockDlg dialog(oxApp->getInterface());
    dialog.m_type->clear();
    // The order must match lightTypeOfRow, since only the row index links the two: row 1, "Ambient
    // Light (GI)", gives LightType::Ambient, which is 3.
    dialog.m_type->addItems({QStringLiteral("Distant Light"), QStringLiteral("Ambient Light (GI)"), QStringLiteral("Spot Light"),
                             QStringLiteral("Point Light"), QStringLiteral("Area Light (Surface) ")});
    // The name becomes part of a file path, so the pattern admits no slashes or dots.
    dialog.m_name->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[A-Za-z0-9_ ]+$")), dialog.m_name));
    if (OxQuestions::execDialog(&dialog) != QDialog::Accepted)
        return;
    name = dialog.m_name->text();
    const int row = dialog.m_type->currentIndex();
    // A combo box without a current row reports -1, which ends as a distant light.
    lightType = row >= 0 && row < int(std::size(lightTypeOfRow)) ? lightTypeOfRow[row] : LightType::Distant;
}

VDShaderDef* createNewShaderDef(VDShaderDef* selected)
{
    VDShaderDef* folder = nullptr;
    VDShaderDef* top = nullptr;
    // Climbs from the selection, keeps the nearest category folder and stops at the first top
    // category.
    for (VDShaderDef* item = selected; item && !top; item = item->parent) {
        if (item->type == VDShaderDef::CategoryFolder && !folder)
            folder = item;
        if (item->type == VDShaderDef::TopCategory)
            top = item;
    }
    if (!top)
        return nullptr;
    // Without a folder in between, the top category takes the new definition itself.
    if (!folder)
        folder = top;

    QString name;
    qint32 lightType = LightType::None;
    if (top->categoryType == VDShaderDef::Light)
        inputLightNameAndType(lightType, name);
    else
        name = inputName(QStringLiteral("Create new %1 shader").arg(categoryTypeName(top->categoryType)),
                         QStringLiteral("Shader name:"), QString());
    // An empty name would make a hidden file without name; it counts as cancelled.
    if (name.isEmpty())
        return nullptr;

    const QString folderPath = selected->getCategoryPath();
    forceDirectories(folderPath);
    const QString file = folderPath + QLatin1Char('/') + name + QStringLiteral(".oxs");
    // Checked before the duplicate is made, so there is nothing to delete on this way out.
    if (QFile::exists(file)) {
        showCreationError(
            QStringLiteral("A shader named \"%1\" already exists in the directory specified! Please choose another name.")
                .arg(name));
        return nullptr;
    }

    VDShaderDef* definition = top->duplicate(file, QString(), nullptr, false);
    definition->clearBlocks();
    definition->caption = name;
    // Still -1 for categories other than lights, which never open the light dialog.
    definition->lightType = lightType;
    definition->type = top->categoryType;
    definition->createDefaultBlocks();
    VDShaderDef::addChild(folder, definition);
    if (definition->save())
        return definition;
    delete definition; // its clearing takes it out of the folder again
    showCreationError(
        QStringLiteral("The shader named \"%1\" could not be created in the directory specified! Please choose another "
                       "name or check that you have write permission to the directory.")
            .arg(name));
    return nullptr;
}

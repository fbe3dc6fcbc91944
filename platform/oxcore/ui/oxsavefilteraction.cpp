/*
 * Offers a save filter, known only by its class name, as a menu action. Each use makes a fresh
 * filter through createFilter() and destroys it afterwards, so no filter state carries over from
 * init() to a save or between saves. A save stops at the first step that fails or is declined, and
 * nothing is written before the last one.
 */
#include "oxsavefilteraction.h"

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxfiledialog.h"
#include "oxfileiosettings.h"
#include "oxmessagebox.h"
#include "oxsavefilter.h"

#include <memory>

OxSaveFilterAction::OxSaveFilterAction(const QString& filterClassName) : m_filterClassName(filterClassName) {}

OxSaveFilterAction::~OxSaveFilterAction() = default;

OxSaveFilter* OxSaveFilterAction::createFilter() const
{
    const OxClassFactory* factory = oxApp ? oxApp->findClassFactory(m_filterClassName) : nullptr;
    QObject* object = factory ? factory->newInstance() : nullptr;
    auto* filter = qobject_cast<OxSaveFilter*>(object);
    // The factory may make an object of another class; it is owned here and must be freed.
    // Deleting null does nothing.
    if (!filter)
        delete object;
    return filter;
}

QString OxSaveFilterAction::getActionGroup() const
{
    return tr("File");
}

QString OxSaveFilterAction::getDefaultMenuPath() const
{
    return tr("File/Save As");
}

void OxSaveFilterAction::init()
{
    // The menu entry is the filter's description.
    if (const std::unique_ptr<OxSaveFilter> filter{createFilter()})
        setText(filter->getDescription());
    OxAction::init();
}

void OxSaveFilterAction::executeAction()
{
    const std::unique_ptr<OxSaveFilter> filter{createFilter()};
    QWidget* parent = oxApp ? oxApp->getDialogParent() : nullptr;
    if (!filter) {
        OxMessageBox::critical(parent, tr("Save"), tr("No save filter \"%1\" is installed.").arg(m_filterClassName));
        return;
    }
    const QString title = filter->getDescription();
    // Checked before the options and the file dialog, so the user is not asked for input that
    // cannot be used.
    const QString problem = filter->getPreIOErrorString();
    if (!problem.isEmpty()) {
        OxMessageBox::warning(parent, title, problem);
        return;
    }
    OxFileIOSettings options;
    if (!filter->getOptions(options, oxApp && oxApp->usingInterface()))
        return;
    const QString extension = filter->getExtension();
    QString path = OxFileDialog::getSaveFileName(parent, title, oxApp ? oxApp->getDocumentsPath() : QString(),
                                                 tr("Script Files (*.%1)").arg(extension));
    if (path.isEmpty())
        return;
    // The ending is added, not replaced: for the extension "abc", "look.txt" becomes
    // "look.txt.abc", while "look.ABC" stays as it is because case is ignored.
    if (OxFileIO::getFileExtension(path).compare(extension, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + extension;
    const unsigned result = filter->writeFile(path, OxSaveFilter::PlainScript, options);
    if (result != OxSaveFilter::WriteOk)
        OxMessageBox::critical(parent, title, tr("The preset could not be saved to %1 (error %2).").arg(path).arg(result));
}

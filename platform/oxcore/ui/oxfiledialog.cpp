/*
 * Funnels the four kinds of file question through ask, which tries a queued answer first, then
 * gives up if the program is unattended, and only then opens a Qt dialog. Answers travel as a
 * list, empty for no file; the single-file methods take its first entry, which is a null string
 * when there is none.
 */
#include "oxfiledialog.h"

#include "oxapp.h"
#include "oxquestions.h"

#include <QFileDialog>

namespace {
// A dialog's single answer as a list: empty when the user cancelled.
QStringList chosenFile(const QString& file)
{
    // A list made from an empty string would hold one empty name and look like a choice.
    return file.isEmpty() ? QStringList() : QStringList(file);
}
} // namespace

QString OxFileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return ask(OpenOne, parent, caption, folder, filter).value(0);
}

QStringList OxFileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return ask(OpenMany, parent, caption, folder, filter);
}

QString OxFileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                                      QString* chosenFilter)
{
    return ask(Save, parent, caption, folder, filter, chosenFilter).value(0);
}

QString OxFileDialog::getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder)
{
    return ask(Folder, parent, caption, folder, QString()).value(0);
}

QStringList OxFileDialog::ask(Mode mode, QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                              QString* chosenFilter)
{
    OxAnswer answer;
    // Comes before the unattended check, so that queued answers work in unattended runs too.
    if (OxQuestions::takeAnswer(OxQuestions::FileQuestion, caption, answer)) {
        // A single-file question takes just the first of several queued files, and an empty queued
        // list stays empty.
        if (answer.kind == OxAnswer::Files)
            return mode == OpenMany ? answer.filesValue : answer.filesValue.mid(0, 1);
        // An answer of another kind is logged and then treated like a cancel; no dialog opens in
        // its place.
        if (answer.kind != OxAnswer::Cancel)
            qWarning("%s(%d): %s", __FILE__, __LINE__,
                     qPrintable(QStringLiteral("%1 does not answer \"%2\"").arg(answer.describe(), caption)));
        return {};
    }
    // A modal dialog would wait here for a user who isn't there.
    if (OxQuestions::isUnattended()) {
        OxQuestions::reportUnexpected(caption, QStringLiteral("with no file"));
        return {};
    }
    QWidget* owner = parent ? parent : (oxApp ? oxApp->getDialogParent() : nullptr);
    switch (mode) {
    case OpenOne:
        return chosenFile(QFileDialog::getOpenFileName(owner, caption, folder, filter));
    case OpenMany:
        return QFileDialog::getOpenFileNames(owner, caption, folder, filter);
    case Save:
        return chosenFile(QFileDialog::getSaveFileName(owner, caption, folder, filter, chosenFilter));
    case Folder:
        break;
    }
    return chosenFile(QFileDialog::getExistingDirectory(owner, caption, folder));
}

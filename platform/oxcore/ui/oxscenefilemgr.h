#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// The scene's file as the user works with it: its path, whether the scene
// changed since it was opened, saved or made new, the recently used files
// (kept in the settings), and the "Save changes" question asked before
// the scene is replaced or the program ends.
class OXCORE_EXPORT OxSceneFileMgr : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRecentFiles = 8;

    explicit OxSceneFileMgr(QWidget* dialogParent, QObject* parent = nullptr);

    // Empty for a scene never saved.
    QString getFilePath() const { return m_filePath; }
    // The file name shown in the title and the questions ("Untitled" without one).
    QString getDisplayName() const;
    bool isModified() const { return m_modified; }
    void setModified(bool modified);
    // Most recent first; at most kMaxRecentFiles.
    QStringList getRecentFiles() const;

    // Asks whether to save a changed scene: true when the caller may go on
    // (saved, or the changes discarded), false when the user cancelled or
    // the save failed. Asks nothing for an unchanged scene.
    bool askToSaveChanges();
    // Each returns true when it was done; the question and the file dialog
    // may cancel it, a failure is reported to the user. An empty path asks for
    // one. openScene applies a preset (".kya") to the scene instead.
    bool newScene();
    bool openScene(const QString& path = QString());
    bool saveScene();
    bool saveSceneAs(const QString& path = QString());

    static QString fileExtension();

Q_SIGNALS:
    // The path or the changed mark changed: the window title follows.
    void titleChanged();
    void recentFilesChanged();

private:
    void setFilePath(const QString& path);
    void addRecentFile(const QString& path);
    void reportError(const QString& text);

    QWidget* m_dialogParent;
    QString m_filePath;
    bool m_modified = false;
};

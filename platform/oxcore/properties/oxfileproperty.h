/*
 * Adds to a string property the kind of dialog and the filter that its widget can ask for. Both
 * settings are plain members beside the inherited string and change without touching it.
 */
#pragma once

#include "oxstringproperty.h"

// A file or folder path; the widget offers the dialog of its type.
class OXCORE_EXPORT OxFileProperty : public OxStringProperty {
    Q_OBJECT
public:
    enum FileType { FileSave = 0, FileOpen = 1, Directory = 2 };
    Q_ENUM(FileType)

    explicit OxFileProperty(const QString& name = QString(), bool isUserProperty = false);

    QString getWidgetClass() const override;
    Q_INVOKABLE int getType() const { return m_type; }
    // Takes an int, as m_type is stored; the numbers are those of FileType.
    Q_INVOKABLE void setType(int type) { m_type = type; }
    Q_INVOKABLE QString getFilter() const { return m_filter; }
    Q_INVOKABLE void setFilter(const QString& filter) { m_filter = filter; }

    OX_SAVES_SECTIONS

    enum FileSection : short { SectionFile = 41 };

private:
    int m_type = FileOpen;
    QString m_filter;
};

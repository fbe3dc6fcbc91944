#pragma once

#include "oxprimitivecounts.h"

#include <QString>
#include <QVector>
#include <QWidget>

class OxMap;
class OxPolyMesh;
class OxUnitsBox;
class QDoubleValidator;
class QGridLayout;
class QIntValidator;
class QLineEdit;

// The options of one primitive shape: rows of lengths, each with its unit,
// and counts, read from and stored in the settings group "Primitives".
class OxPrimitivePane : public QWidget {
    Q_OBJECT
public:
    // The largest count a field takes, and the most vertices a mesh may have.
    static constexpr int MaxCount = 10000;
    static constexpr qint64 MaxVertices = 16 * 1024 * 1024;

    explicit OxPrimitivePane(QWidget* parent = nullptr);

    // Checks the fields, stores them and builds the shape into the mesh and
    // its UV map; the object's name, or empty when a field is refused (a
    // warning names it; nothing is built or stored).
    virtual QString buildGeometry(OxPolyMesh* mesh, OxMap* uvs) = 0;

    // A length as text for object names: the float's bits in base 32.
    static QString encodeDimension(float value);
    static QString encodeDimensions(float first, float second);

protected:
    // Adds a row and gives the field's index. A stored length not greater
    // than 0 shows as `defaultValue`.
    int addLength(const QString& label, const QString& key, float defaultValue, const QString& unitKey, int defaultUnit);
    int addCount(const QString& label, const QString& key, int defaultValue);

    // The field's text as a number; text that does not parse reads as 0.
    float lengthValue(int field) const;
    int countValue(int field) const;
    // The length converted to centimetres through its unit box.
    float centimetres(int field) const;

    // Each warns, naming the field, and is false when the field is refused.
    bool checkPositive(int field) const;
    bool checkCount(int field, int minimum) const;
    bool checkBudget(const OxPrimitiveCounts& counts) const;
    // Stores every field as typed and every unit box's index.
    void storeValues() const;

private:
    struct Field {
        QString name;
        QString key;
        QString unitKey;
        QLineEdit* edit = nullptr;
        OxUnitsBox* units = nullptr;
    };
    int addRow(const QString& label, const QString& key, QLineEdit* edit);
    void warn(const QString& text) const;

    QGridLayout* m_grid;
    QDoubleValidator* m_lengthValidator;
    QIntValidator* m_countValidator;
    QVector<Field> m_fields;
};

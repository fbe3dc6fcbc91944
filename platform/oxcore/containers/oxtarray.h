#pragma once

#include "oxverify.h"

#include <QString>

#include <algorithm>
#include <stdexcept>
#include <vector>

// The core library's growable array. Indexes are checked: a bad index is a programming
// error reported as "file(line): Illegal array index in OxTArray::at()" and the first
// element is used instead; with no element to fall back on the message is thrown as
// std::out_of_range. Storage grows in steps of at least `growBy` elements.
template <typename T> class OxTArray {
public:
    explicit OxTArray(int growBy = 8) : OxTArray(growBy, "OxTArray") {}

    int getNum() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    int getGrowBy() const { return m_growBy; }

    // Resizes to `num` elements; new elements are value-initialised.
    void setNum(int num)
    {
        if (num < 0) {
            reportError(QStringLiteral("Illegal array count %1 in %2::setNum()").arg(num).arg(m_className));
            return;
        }
        reserveFor(num);
        m_items.resize(size_t(num));
    }

    // Appends `item`; returns its index.
    int add(const T& item)
    {
        reserveFor(getNum() + 1);
        m_items.push_back(item);
        return getNum() - 1;
    }

    // Inserts before `index`; `index` == getNum() appends.
    void insert(int index, const T& item)
    {
        if (index < 0 || index > getNum()) {
            reportError(illegalIndex("insert"));
            return;
        }
        reserveFor(getNum() + 1);
        m_items.insert(m_items.begin() + index, item);
    }

    void remove(int index)
    {
        if (index < 0 || index >= getNum()) {
            reportError(illegalIndex("remove"));
            return;
        }
        m_items.erase(m_items.begin() + index);
    }

    void removeAll() { m_items.clear(); }

    // Index of the first element equal to `item`, or -1.
    int find(const T& item) const
    {
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        return it == m_items.end() ? -1 : int(it - m_items.begin());
    }

    T& at(int index) { return m_items[size_t(checkedIndex(index))]; }
    const T& at(int index) const { return m_items[size_t(checkedIndex(index))]; }
    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }

    T* getPtr() { return m_items.data(); }
    const T* getPtr() const { return m_items.data(); }

protected:
    OxTArray(int growBy, const char* className) : m_growBy(std::max(growBy, 1)), m_className(className) {}

    QString illegalIndex(const char* method) const
    {
        return QStringLiteral("Illegal array index in %1::%2()").arg(m_className).arg(method);
    }

    void reportError(const QString& message) const { oxReportProgrammingError(__FILE__, __LINE__, message); }

    // `index` when valid; else reports and falls back to 0, or throws when empty.
    int checkedIndex(int index) const
    {
        if (index >= 0 && index < getNum())
            return index;
        const QString message = illegalIndex("at");
        if (isEmpty())
            throw std::out_of_range(message.toStdString());
        reportError(message);
        return 0;
    }

    std::vector<T>& items() { return m_items; }
    const std::vector<T>& items() const { return m_items; }

    // Grows geometrically so that long runs of add() stay linear, in whole growth steps.
    void reserveFor(int count)
    {
        if (size_t(count) <= m_items.capacity())
            return;
        const size_t wanted = std::max(size_t(count), m_items.capacity() + m_items.capacity() / 2);
        const size_t step = size_t(m_growBy);
        m_items.reserve((wanted + step - 1) / step * step);
    }

private:
    std::vector<T> m_items;
    int m_growBy;
    const char* m_className;
};

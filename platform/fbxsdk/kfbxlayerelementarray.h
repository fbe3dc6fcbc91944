#pragma once

#include <QVector>

// The values of a layer element. While write-locked, the values are reached
// through the pointer that the lock gave out and no second lock is granted.
template <class T> class KFbxLayerElementArray {
public:
    int getCount() const { return values.size(); }
    void setCount(int count) { values.resize(count < 0 ? 0 : count); }
    int add(const T& value)
    {
        values.append(value);
        return values.size() - 1;
    }
    T getAt(int i) const { return values.value(i); }
    void setAt(int i, const T& value)
    {
        if (i >= 0 && i < values.size())
            values[i] = value;
    }
    void clear() { values.clear(); }

    // Null while the array is already locked.
    T* writeLock()
    {
        if (locked)
            return nullptr;
        locked = true;
        return values.data();
    }
    void writeUnlock() { locked = false; }
    bool isWriteLocked() const { return locked; }

    const QVector<T>& all() const { return values; }

private:
    QVector<T> values;
    bool locked = false;
};

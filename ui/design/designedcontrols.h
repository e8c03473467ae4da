// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

namespace design {

// The controls a window's design created, by their design names ("Command1(0)").
class DesignedControls final {
public:
    void Add(const QString& name, QWidget* control) { m_controls.insert(name, control); }
    bool Contains(const QString& name) const { return m_controls.contains(name); }
    QWidget* Widget(const QString& name) const { return m_controls.value(name); }

    // The control of that name as the class the design made it; null when the name is not there.
    template <class T>
    T* Get(const QString& name) const {
        return qobject_cast<T*>(m_controls.value(name));
    }

    // An element of a control array: Element<ImageControl>("Image1", 3) is "Image1(3)".
    template <class T>
    T* Element(const QString& array, int index) const {
        return Get<T>(QStringLiteral("%1(%2)").arg(array).arg(index));
    }

    const QHash<QString, QWidget*>& All() const { return m_controls; }

private:
    QHash<QString, QWidget*> m_controls;
};

}  // namespace design

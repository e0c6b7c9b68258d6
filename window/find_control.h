#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace kelvane {

// The control of this kind with this object name among root's descendants. Every control of the
// window carries its design name as its object name, so the window, its tests, the scenario
// runner and the benchmarks all reach it this way. A name that is not there is a fault of the
// caller: it throws std::logic_error naming it.
template <typename Control>
Control& findControl(const QObject& root, const QString& name) {
    auto* found = root.findChild<Control*>(name);
    if (found == nullptr) {
        throw std::logic_error("the window has no control " + name.toStdString());
    }
    return *found;
}

template <typename Control>
Control& findControl(const QObject& root, const char* utf8Name) {
    return findControl<Control>(root, QString::fromUtf8(utf8Name));
}

}  // namespace kelvane

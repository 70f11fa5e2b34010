// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleFactories.h"

#include <QHash>
#include <QString>

namespace {

// The registered classes, by name, with what makes their interfaces.
QHash<QString, AccessibleFactories::Make>& Registered() {
    // A function-local static is built on the first call, so a registration made during static
    // initialisation still finds the table ready.
    static QHash<QString, AccessibleFactories::Make> registered;
    return registered;
}

QAccessibleInterface* Describe(const QString& className, QObject* object) {
    const auto it = Registered().constFind(className);
    // Null, for an unregistered class or no object, lets Qt go on to the next base class.
    return it == Registered().cend() || object == nullptr ? nullptr : (*it)(object);
}

} // namespace

void AccessibleFactories::Register(const QMetaObject& kind, Make make) {
    // The static's initialiser runs once, so however many classes register, Qt gets one factory.
    static const bool installed = [] {
        QAccessible::installFactory(&Describe);
        return true;
    }();
    Q_UNUSED(installed);
    const QString name = QString::fromLatin1(kind.className());
    if (!Registered().contains(name)) {
        Registered().insert(name, std::move(make));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QMetaObject>
#include <functional>

// The one factory through which Qt makes the accessible interfaces of the
// program's own classes (the window, its frames and picture boxes, the
// application). Qt asks for an object's interface by the name of its class,
// then by each base class's, most derived first: the first class on the way
// that is registered here makes it, so a registration serves every class
// derived from the one registered, unless one nearer registers itself.
namespace AccessibleFactories {

// What makes the interface of an object of a registered class, or nothing
// where it describes none.
using Make = std::function<QAccessibleInterface*(QObject* object)>;

// Makes Qt describe the objects of the class `kind` with make. The first
// registration of a class counts; registering it again changes nothing.
void Register(const QMetaObject& kind, Make make);

} // namespace AccessibleFactories

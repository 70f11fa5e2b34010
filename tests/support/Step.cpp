// SPDX-License-Identifier: GPL-3.0-or-later
#include "Step.h"

#include "GameDriver.h"

#include <QKeySequence>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;

Step Brand(const QString& name) {
    return {u"Brand(\"%1\")"_s.arg(name), [name](GameDriver& d) { d.PickBrandWithMouse(name); }};
}

Step BrandByKeys(const QString& name) {
    return {u"BrandByKeys(\"%1\")"_s.arg(name),
            [name](GameDriver& d) { d.PickBrandWithKeyboard(name); }};
}

Step Key(Qt::Key key) {
    return {u"Key(%1)"_s.arg(QKeySequence(key).toString()),
            [key](GameDriver& d) { d.KeyOnBrandList(key); }};
}

Step Typed(const QString& text) {
    return {u"Typed(\"%1\")"_s.arg(text), [text](GameDriver& d) {
                d.BrandList().setFocus(Qt::TabFocusReason);
                GameDriver::TypeText(d.BrandList(), text);
            }};
}

Step Emblem(int index) {
    return {u"Emblem(%1)"_s.arg(index), [index](GameDriver& d) { d.ClickEmblem(index); }};
}

Step Check() {
    return {u"Check()"_s, [](GameDriver& d) { d.PressCheck(); }};
}

Step Clear() {
    return {u"Clear()"_s, [](GameDriver& d) { d.PressClear(); }};
}

Step CheckBySpace() {
    return {u"CheckBySpace()"_s, [](GameDriver& d) { d.PressWithSpace(d.CheckButton()); }};
}

Step ClearBySpace() {
    return {u"ClearBySpace()"_s, [](GameDriver& d) { d.PressWithSpace(d.ClearButton()); }};
}

Step ClickEntry(qint16 list, int row) {
    return {u"ClickEntry(%1, %2)"_s.arg(list).arg(row),
            [list, row](GameDriver& d) { d.ClickEntry(list, row); }};
}

Step ListIndexFromCode(qint16 list, int row) {
    return {u"ListIndexFromCode(%1, %2)"_s.arg(list).arg(row),
            [list, row](GameDriver& d) { d.List(list).SetListIndex(row); }};
}

Step SelectWithoutClick(qint16 list, int row) {
    return {u"SelectWithoutClick(%1, %2)"_s.arg(list).arg(row), [list, row](GameDriver& d) {
                const QSignalBlocker noClick(d.List(list));
                d.List(list).SetListIndex(row);
            }};
}

Step AddEntry(qint16 list, const QString& text) {
    return {u"AddEntry(%1, \"%2\")"_s.arg(list).arg(text),
            [list, text](GameDriver& d) { d.List(list).AddItem(text); }};
}

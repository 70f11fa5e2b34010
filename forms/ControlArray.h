// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/ErrorBoundary.h"
#include "runtime/RuntimeError.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

// Controls of one kind that share a name and are told apart by a 16-bit
// Index, as List1(0), List1(1). Each member is owned by the widget it was
// created in, as every Qt widget is by its parent, whatever that container
// is; the array only names them. One handler serves the Click of every
// member and receives the member's Index.
template <typename Control> class ControlArray {
public:
    explicit ControlArray(QString name) : m_name(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Creates the member Index in parent, which owns it. Members are
    // created in the order of their Index, from 0 without gaps.
    Control& Load(qint16 index, QWidget* parent) {
        if (index != qint16(m_members.size())) {
            throw RuntimeError(
                MemberName(index), QStringLiteral("Load"),
                QStringLiteral("очакваше се елемент с индекс %1").arg(m_members.size()));
        }
        if (parent == nullptr) {
            throw RuntimeError(MemberName(index), QStringLiteral("Load"),
                               QStringLiteral("няма контейнер"));
        }
        auto* member = new Control(parent);
        member->setObjectName(MemberName(index));
        m_members.emplace_back(member);
        return *member;
    }

    Control& Item(qint16 index) { return *Member(index); }
    const Control& Item(qint16 index) const { return *Member(index); }
    Control& operator()(qint16 index) { return Item(index); }
    const Control& operator()(qint16 index) const { return Item(index); }

    // Connects the Click of every member to one handler taking the Index.
    void OnClick(const std::function<void(qint16)>& handler) {
        for (qint16 index = 0; index < Count(); ++index) {
            Control& member = Item(index);
            QObject::connect(&member, &Control::Click, &member,
                             ErrorBoundary::Guarded([handler, index] { handler(index); }));
        }
    }

    // The members in the order of their Index.
    template <typename Value> class Iterator {
    public:
        Iterator(const ControlArray& array, qint16 index) : m_array(&array), m_index(index) {}
        Value& operator*() const { return *m_array->Member(m_index); }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        const ControlArray* m_array;
        qint16 m_index;
    };
    Iterator<Control> begin() { return {*this, 0}; }
    Iterator<Control> end() { return {*this, Count()}; }
    Iterator<const Control> begin() const { return {*this, 0}; }
    Iterator<const Control> end() const { return {*this, Count()}; }

private:
    qint16 Count() const { return qint16(m_members.size()); }
    QString MemberName(qint16 index) const {
        return QStringLiteral("%1(%2)").arg(m_name).arg(index);
    }
    Control* Member(qint16 index) const {
        if (index < 0 || index >= Count()) {
            throw RuntimeError(MemberName(index), QStringLiteral("Item"),
                               QStringLiteral("няма елемент с индекс %1").arg(index));
        }
        Control* member = m_members[std::size_t(index)];
        // Its container may have been destroyed before the array.
        if (member == nullptr) {
            throw RuntimeError(MemberName(index), QStringLiteral("Item"),
                               QStringLiteral("елементът вече е унищожен"));
        }
        return member;
    }

    QString m_name;
    std::vector<QPointer<Control>> m_members;
};

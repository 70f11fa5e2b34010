// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EventHandler.h"
#include "RuntimeError.h"

#include <QObject>
#include <QString>
#include <deque>
#include <functional>

// Controls of one kind that share a name and are told apart by a 16-bit
// Index, as List1(0), List1(1). The array owns its members; one handler
// serves the Click of every member and receives the member's Index.
template <typename Control> class ControlArray {
public:
    explicit ControlArray(QString name) : m_name(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Creates the member Index in parent. Members are created in the order
    // of their Index, from 0 without gaps.
    Control& Load(qint16 index, QWidget* parent) {
        if (index != qint16(m_members.size())) {
            throw RuntimeError(
                MemberName(index), QStringLiteral("Load"),
                QStringLiteral("очакваше се елемент с индекс %1").arg(m_members.size()));
        }
        Control& member = m_members.emplace_back(parent);
        member.setObjectName(MemberName(index));
        return member;
    }

    Control& Item(qint16 index) { return m_members.at(Checked(index)); }
    const Control& Item(qint16 index) const { return m_members.at(Checked(index)); }
    Control& operator()(qint16 index) { return Item(index); }
    const Control& operator()(qint16 index) const { return Item(index); }

    // Connects the Click of every member to one handler taking the Index.
    void OnClick(const std::function<void(qint16)>& handler) {
        qint16 index = 0;
        for (Control& member : m_members) {
            QObject::connect(&member, &Control::Click, &member,
                             [handler, index] { EventHandler::Call([&] { handler(index); }); });
            ++index;
        }
    }

    auto begin() { return m_members.begin(); }
    auto end() { return m_members.end(); }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

private:
    QString MemberName(qint16 index) const {
        return QStringLiteral("%1(%2)").arg(m_name).arg(index);
    }
    std::size_t Checked(qint16 index) const {
        if (index < 0 || std::size_t(index) >= m_members.size()) {
            throw RuntimeError(MemberName(index), QStringLiteral("Item"),
                               QStringLiteral("няма елемент с индекс %1").arg(index));
        }
        return std::size_t(index);
    }

    QString m_name;
    // A deque never moves its elements, which widgets cannot be.
    std::deque<Control> m_members;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EventHandler.h"
#include "RuntimeError.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>

// Controls of one kind that share a name and are told apart by a 16-bit
// Index, as List1(0), List1(1). One handler serves the Click of every member
// and receives the member's Index. The members belong to their parent widget;
// the array only names them.
template <typename Control> class ControlArray {
public:
    explicit ControlArray(QString name) : m_name(std::move(name)) {}

    QString Name() const { return m_name; }
    QString MemberName(qint16 index) const {
        return QStringLiteral("%1(%2)").arg(m_name).arg(index);
    }

    void Add(qint16 index, Control* member) {
        if (member == nullptr || m_members.contains(index)) {
            throw RuntimeError(m_name, QStringLiteral("Load"),
                               QStringLiteral("елемент %1 вече съществува").arg(index));
        }
        member->setObjectName(MemberName(index));
        m_members.emplace(index, member);
    }

    Control& Item(qint16 index) const {
        const auto found = m_members.find(index);
        if (found == m_members.end()) {
            throw RuntimeError(MemberName(index), QStringLiteral("Item"),
                               QStringLiteral("няма елемент с индекс %1").arg(index));
        }
        return *found->second;
    }
    Control& operator()(qint16 index) const { return Item(index); }

    qsizetype Count() const { return qsizetype(m_members.size()); }
    bool Contains(qint16 index) const { return m_members.contains(index); }

    // Connects the Click of every member to one handler taking the Index.
    void OnClick(const std::function<void(qint16)>& handler) {
        for (auto& [index, member] : m_members) {
            const qint16 i = index;
            QObject::connect(member, &Control::Click, member,
                             [handler, i] { EventHandler::Call([&] { handler(i); }); });
        }
    }

    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

private:
    QString m_name;
    std::map<qint16, Control*> m_members;
};

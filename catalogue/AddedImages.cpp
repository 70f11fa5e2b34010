// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddedImages.h"

#include <QResource>
#include <utility>

AddedImages& AddedImages::Instance() {
    static AddedImages instance;
    return instance;
}

bool AddedImages::Add(QByteArray rccData) {
    if (rccData.isEmpty()) {
        return false;
    }
    // QByteArray's data moves with the array, not with the vector's growth.
    m_data.push_back(std::move(rccData));
    if (!QResource::registerResource(reinterpret_cast<const uchar*>(m_data.back().constData()))) {
        m_data.pop_back();
        return false;
    }
    Q_EMIT Added();
    return true;
}

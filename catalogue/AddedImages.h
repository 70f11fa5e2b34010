// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <vector>

// Images that reach the program while it runs, in Qt's binary resource
// format (rcc --binary). The program for the browser is served without its
// double-resolution emblems, which only a screen that shows them fetches:
// once added they are resources like those compiled in, and whoever shows
// emblems hears of it and takes them.
class AddedImages : public QObject {
    Q_OBJECT

public:
    static AddedImages& Instance();

    // Registers the resources that rccData holds and tells Added(). Returns
    // false, adding nothing, where rccData is not Qt's binary resource data.
    bool Add(QByteArray rccData);

Q_SIGNALS:
    void Added();

private:
    AddedImages() = default;

    // Qt reads registered resources where they lie: kept for the program's
    // life.
    std::vector<QByteArray> m_data;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/ContainerAccessible.h"

class PictureBox;

// What assistive technologies see of a picture box: the role it was given
// (a picture by default), the controls it shows, and a press action that
// clicks it as the mouse does.
class PictureBoxAccessible : public ContainerAccessible {
public:
    explicit PictureBoxAccessible(PictureBox* box);

    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Makes Qt describe every picture box by this interface. Done once,
    // however often it is called.
    static void Install();

private:
    PictureBox* Box() const;
};

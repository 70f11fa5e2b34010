// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <QStringView>
#include <optional>

enum class ControlKind { PictureBox, Frame, ListBox, CommandButton, TextBox, Label };

// What a control holds beyond its text.
enum class Content {
    None,
    BrandNames,  // the catalogue's brand names, in catalogue order
    EmblemImage, // the emblem of the catalogue entry with the control's index
    Statement,   // the statement of the exercise
};

// One control of the window as designed. Places and sizes are in twips,
// relative to the parent's client area; the design is laid out at 15 twips
// per pixel.
struct ControlDesign {
    ControlKind kind;
    QStringView name;
    qint16 index; // -1 for a control that is not in an array
    int left;
    int top;
    int width;
    int height;
    int tabIndex;
    int stackingPlace; // among the controls of one container, 1 is in front
    bool visible;
    QStringView text;              // the caption, or the text of a text box
    std::optional<QRgb> backColor; // none: the system's colour for the kind
    bool sorted;                   // list boxes
    bool autoSize;                 // picture boxes
    Content content;
    QStringView container; // empty: the window itself
};

constexpr int TwipsPerPixel = 15;

constexpr int ToPixels(int twips) {
    return twips / TwipsPerPixel;
}

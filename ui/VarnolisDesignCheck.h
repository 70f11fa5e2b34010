// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/Catalogue.h"
#include "ui/VarnolisControls.h"
#include "ui/WindowDesign.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

// The checks that a design of the window Varnolis must pass beside those
// of every design (DesignCheck), each true when it holds: that the builder
// can route every row by its name to the control it names, and that every
// control the window's code reaches is there.
namespace VarnolisDesignCheck {

constexpr std::optional<ControlName> NameOf(QStringView name) {
    for (const ControlName& known : VarnolisControlNames) {
        if (DesignCheck::SameText(known.name, name)) {
            return known;
        }
    }
    return std::nullopt;
}

// Every row has a name of the window's controls, of its kind; the members
// of an array have an Index, a single control has none (-1).
constexpr bool NamesMatchKinds(std::span<const ControlDesign> controls) {
    for (const ControlDesign& c : controls) {
        const std::optional<ControlName> name = NameOf(c.name);
        if (!name || name->kind != c.kind || name->array != (c.index >= 0) ||
            (!name->array && c.index != -1)) {
            return false;
        }
    }
    return true;
}

// Every single control is in the design exactly once.
constexpr bool SingleControlsOnce(std::span<const ControlDesign> controls) {
    for (const ControlName& name : VarnolisControlNames) {
        int rows = 0;
        for (const ControlDesign& c : controls) {
            rows += DesignCheck::SameText(c.name, name.name) ? 1 : 0;
        }
        if (!name.array && rows != 1) {
            return false;
        }
    }
    return true;
}

// The members of every array come in the order of their Index, from 0
// without gaps: the order in which the builder makes them.
constexpr bool ArrayIndexesDense(std::span<const ControlDesign> controls) {
    for (const ControlName& name : VarnolisControlNames) {
        int next = 0;
        for (const ControlDesign& c : controls) {
            if (DesignCheck::SameText(c.name, name.name) && name.array && c.index != next++) {
                return false;
            }
        }
    }
    return true;
}

// The emblem pictures are the members of Picture1, one for every catalogue
// entry, each showing the emblem of the entry of its Index.
constexpr bool OneEmblemPerEntry(std::span<const ControlDesign> controls) {
    int emblems = 0;
    for (const ControlDesign& c : controls) {
        const bool picture1 = DesignCheck::SameText(c.name, u"Picture1");
        if ((c.content == Content::EmblemImage) != picture1 ||
            (picture1 && (c.index < 0 || c.index >= Catalogue::EntryCount))) {
            return false;
        }
        emblems += picture1 ? 1 : 0;
    }
    return emblems == Catalogue::EntryCount;
}

// Every member that the window's code reaches by its Index is there.
constexpr bool MembersReachedPresent(std::span<const ControlDesign> controls) {
    for (const ControlMember& member : VarnolisMembersReached) {
        bool found = false;
        for (const ControlDesign& c : controls) {
            found =
                found || (DesignCheck::SameText(c.name, member.name) && c.index == member.index);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

// One check of a design: whether it holds, and what is wrong where not.
struct Check {
    bool (*holds)(const WindowDesign& design);
    std::string_view message;
};

// Every check, of every design and of this window's: what the program's
// own design is held to as it is compiled (CheckedDesign), and a design
// made while the program runs as it is built (Passes).
constexpr Check Checks[] = {
    {[](const WindowDesign& d) {
         return d.clientWidth % TwipsPerPixel == 0 && d.clientHeight % TwipsPerPixel == 0;
     },
     "design: the client area is not a whole number of pixels"},
    {[](const WindowDesign& d) { return DesignCheck::WholePixels(d.controls); },
     "design: a place or size is not a whole number of pixels"},
    {[](const WindowDesign& d) { return DesignCheck::TabIndexesOnceEach(d.controls); },
     "design: the tab indexes do not run from 0, each once"},
    {[](const WindowDesign& d) { return DesignCheck::StackingPlacesUnique(d.controls); },
     "design: two controls of one container share a stacking place"},
    {[](const WindowDesign& d) { return DesignCheck::ContainersAreFrames(d.controls); },
     "design: a container named is no frame of the design"},
    {[](const WindowDesign& d) { return NamesMatchKinds(d.controls); },
     "design: a name is not the window's, or not of its kind or indexing"},
    {[](const WindowDesign& d) { return SingleControlsOnce(d.controls); },
     "design: Frame1 or Picture2 is not there exactly once"},
    {[](const WindowDesign& d) { return ArrayIndexesDense(d.controls); },
     "design: an array's indexes do not run from 0 in order"},
    {[](const WindowDesign& d) { return OneEmblemPerEntry(d.controls); },
     "design: the emblem pictures are not Picture1(0) to Picture1(25)"},
    {[](const WindowDesign& d) { return MembersReachedPresent(d.controls); },
     "design: a member the game or the screen reader reaches is missing"},
};

constexpr bool Passes(const WindowDesign& design) {
    return std::all_of(std::begin(Checks), std::end(Checks),
                       [&design](const Check& check) { return check.holds(design); });
}

// A check's message as a value the compiler prints where a check fails.
template <std::size_t Size> struct Message {
    char text[Size + 1]{};
    constexpr explicit Message(std::string_view message) {
        std::copy(message.begin(), message.end(), text);
    }
};
template <auto message> constexpr bool Fails = false;

template <const WindowDesign& design, std::size_t i> constexpr bool Holds() {
    constexpr Check check = Checks[i];
    static_assert(check.holds(design) || Fails<Message<check.message.size()>(check.message)>,
                  "the design fails the check whose message the compiler prints below");
    return true;
}

} // namespace VarnolisDesignCheck

// Fails the build where `design` breaks any of the checks, printing the
// message of each that it breaks:
//   static_assert(CheckedDesign<MyDesign>::passed);
template <const WindowDesign& design> struct CheckedDesign {
    static constexpr bool passed = []<std::size_t... i>(std::index_sequence<i...>) {
        return (VarnolisDesignCheck::Holds<design, i>() && ...);
    }
    (std::make_index_sequence<std::size(VarnolisDesignCheck::Checks)>());
};

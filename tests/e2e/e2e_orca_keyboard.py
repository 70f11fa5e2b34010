#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole pair played on the desktop with the keyboard and Orca alone, in
Bulgarian, as a blind pupil plays it, with the accessibility registry on
the display as a desktop session has it (it hears the mouse's buttons, and
makes the clicks of Orca's command that clicks): Tab to the brand list and
Home to its first brand; Shift+Tab back to that brand's emblem, picked
with Orca's left click (KP_Divide), since no key of the program picks an
emblem; Tab to "Провери" and Space. Each step is spoken once, and nothing
spoken pairs a brand with its emblem. Skipped where Orca,
speech-dispatcher or the Bulgarian locale's sources are missing, or Orca
does not start."""

import os

from at_spi import on_private_bus

on_private_bus()

from at_spi import clicks_on, enable_accessibility  # noqa: E402
from e2e_orca import BRAND_LIST_NAME, Orca, ready_for_orca, until_spoken  # noqa: E402
from varnolis_x import (EMBLEM_OF, SORTED_BRANDS, Varnolis, VirtualDisplay,  # noqa: E402
                        WindowManager, arguments, emblem_name, run, wait_until)


def main():
    program = arguments(__doc__).parse_args().program
    locpath = ready_for_orca("dbus-update-activation-environment")
    with VirtualDisplay() as display, WindowManager(display):
        clicks_on(display)
        enable_accessibility()
        bus = {"DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"]}
        with Orca(display, locpath) as orca, Varnolis(program, display, extra_env=bus) as app:
            wait_until(lambda: app.has_input_focus(), "the window to take the focus")
            key = lambda name: lambda: app.keys(name)
            brand = SORTED_BRANDS[0]
            emblem = emblem_name(EMBLEM_OF[brand])
            print("Tab to the list: Orca spoke",
                  until_spoken(orca, "Tab to the list", key("Tab"), BRAND_LIST_NAME), flush=True)
            orca.step(f"Home to {brand}", key("Home"), [brand])
            print(f"Shift+Tab to {emblem}: Orca spoke",
                  until_spoken(orca, f"Shift+Tab to {emblem}", key("shift+Tab"), emblem),
                  flush=True)
            orca.step(f"KP_Divide on {emblem}", key("KP_Divide"), [f"Избрана е {emblem}"])
            print("Tab to Провери: Orca spoke",
                  until_spoken(orca, "Tab to Провери", key("Tab"), "Провери"), flush=True)
            orca.step("Space on Провери", key("space"), ["вярно"], ["грешно"])
            orca.late()
    print("done", flush=True)


if __name__ == "__main__":
    run(main)

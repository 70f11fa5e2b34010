#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The brand list played with real X input: a right or middle click on a
name picks nothing, only the left button does; and after the list has been
scrolled to its end, "Чисти" shows it as at start-up, its first names at the
top."""

from varnolis_x import (BRAND_LIST, BRAND_LIST_CLICK, CORRECT, EMBLEM_OF,
                        RESTART, SORTED_BRANDS, Varnolis, VirtualDisplay, arguments, expect, run,
                        wait_until)

# The framed box's inside at start-up, before any emblem is shown in it.
FRAMED_BOX = (8 + 2, 48 + 2, 121 - 4, 73 - 4)
WHEEL_DOWN = 5


def other_buttons_pick_nothing(app, start):
    first = SORTED_BRANDS[0]
    expect(first == "Alfa-Romeo", f"the list starts with {first}")
    emblem = EMBLEM_OF[first]
    app.click(*BRAND_LIST_CLICK, button=3)
    app.click(*BRAND_LIST_CLICK, button=2)
    app.click_emblem(emblem.index)
    wait_until(lambda: app.screenshot().region(FRAMED_BOX) != start.region(FRAMED_BOX),
               "the framed box to show the clicked emblem")
    before = app.screenshot()
    app.press_check()
    # Once the program answers a ping it has handled every earlier input.
    app.expect_running("the check")
    after = app.screenshot()
    expect(after.region(FRAMED_BOX) == before.region(FRAMED_BOX)
           and app.framed_colour(after) != CORRECT,
           f"a right or middle click on {first} picked it: the check judged the pair")
    expect(app.emblem_state(after, start, emblem.index) == "shown",
           f"the {first} emblem was hidden")
    print(f"right and middle click on {first}, its emblem, Провери: nothing judged")

    # The same name with the left button is a pick.
    app.click(*BRAND_LIST_CLICK)
    app.press_check()
    app.wait_framed_colour(CORRECT, "green")
    app.wait_emblem(emblem.index, "hidden", start)
    print(f"left click on {first}, Провери: green")


def clear_shows_the_list_from_the_top(app, start):
    list_at_start = start.region(BRAND_LIST)
    app.click(*BRAND_LIST_CLICK, button=WHEEL_DOWN, repeat=15)
    wait_until(lambda: app.screenshot().region(BRAND_LIST) != list_at_start,
               "the brand list to scroll")
    app.press_clear()
    app.wait_framed_colour(RESTART, "blue")
    wait_until(lambda: app.screenshot().region(BRAND_LIST) == list_at_start,
               "the brand list to show its first names as at start-up")
    print("scrolled to the end, Чисти: the list as at start-up")


def main():
    program = arguments(__doc__).parse_args().program
    with VirtualDisplay() as display, Varnolis(program, display) as app:
        start = app.screenshot()
        expect(app.framed_colour(start) != CORRECT, "the framed box starts green")
        other_buttons_pick_nothing(app, start)
        clear_shows_the_list_from_the_top(app, start)
        status = app.close()
        expect(status == 0, f"exit status {status} after WM_DELETE_WINDOW")


if __name__ == "__main__":
    run(main)

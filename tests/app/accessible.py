#!/usr/bin/python3
"""Meets Krandel through the accessibility bus, as a screen reader does: reads its objects and
presses its controls, which also drives it where there is no way to send it keys or clicks (a
Wayland compositor without a seat).

  accessible.py tree             every object of the program, one a line, and nothing while it
                                 has not started: role|name|object path|x y width height
                                 (screen coordinates)|enabled or disabled
  accessible.py press ROLE NAME  runs the first action of the object with this role and name
  accessible.py table            the table window as JSON: the two hands with their cards, the
                                 player's total, the buttons, what has the focus and the written
                                 lines. Fails (status 1, the reason on stderr) when the table is
                                 not what a blind player needs: no two named hand groups, a hidden
                                 slot in the tree, a card outside a hand, or a total that does not
                                 match the cards. Status 2: no table window yet.
  accessible.py focused          the name of what has the focus anywhere in the program, a menu
                                 item included
"""
import json
import signal
import sys

import pyatspi

PROGRAM = "Krandel"
HANDS = ["Your cards", "Dealer's cards"]
TEN_VALUED = {"Jack", "Queen", "King"}


def fail(reason):
    print(reason, file=sys.stderr)
    sys.exit(1)


def programs():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            yield app


def program():
    return next(programs(), None)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def showing_windows():
    for app in programs():
        for window in app:
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                yield window


def focused_names(nodes):
    return [node.name for node in nodes if node.getState().contains(pyatspi.STATE_FOCUSED)]


def player_total(cards):
    """What the cards make, an ace counted as 11 unless the hand would pass 21."""
    total, soft_aces = 0, 0
    for card in cards:
        rank = card.split(" of ")[0]
        if rank == "Ace":
            total, soft_aces = total + 11, soft_aces + 1
        else:
            total += 10 if rank in TEN_VALUED else int(rank)
        while total > 21 and soft_aces:
            total, soft_aces = total - 10, soft_aces - 1
    return total


def tree():
    app = program()
    for node in descendants(app) if app is not None else []:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        enabled = node.getState().contains(pyatspi.STATE_ENABLED)
        print(f"{node.getRoleName()}|{node.name}|{node.path}|"
              f"{box.x} {box.y} {box.width} {box.height}|"
              f"{'enabled' if enabled else 'disabled'}")
    return 0


def press(role, name):
    app = program()
    if app is None:
        print(f"no {PROGRAM} on the accessibility bus", file=sys.stderr)
        return 1
    for node in descendants(app):
        if node.getRoleName() == role and node.name == name:
            node.queryAction().doAction(0)
            return 0
    print(f"no {role} named '{name}'", file=sys.stderr)
    return 1


def table():
    window = next((window for window in showing_windows()
                   if window.getRole() == pyatspi.ROLE_FRAME and window.name == PROGRAM), None)
    if window is None:
        return 2
    everything = list(descendants(window))
    groups = {node.name: node for node in everything
              if node.getRole() == pyatspi.ROLE_PANEL and node.name in HANDS}
    if sorted(groups) != sorted(HANDS):
        fail(f"the hand groups are {sorted(groups)}, not {HANDS}")

    hands = {}
    for name, group in groups.items():
        cards = []
        for card in group:
            if card.getRole() != pyatspi.ROLE_IMAGE:
                fail(f"{name} holds a {card.getRoleName()} named '{card.name}'")
            if not card.getState().contains(pyatspi.STATE_SHOWING):
                fail(f"{name} offers a hidden slot, '{card.name}'")
            if not card.name:
                fail(f"{name} holds a card without a name")
            cards.append(card.name)
        hands[name] = cards
    pictures = [node for node in everything if node.getRole() == pyatspi.ROLE_IMAGE]
    if len(pictures) != sum(len(cards) for cards in hands.values()):
        fail("the table offers pictures outside the two hands: "
             + ", ".join(f"'{picture.name}'" for picture in pictures))

    player = hands["Your cards"]
    description = groups["Your cards"].description
    if description != f"Your total: {player_total(player)}.":
        fail(f"the player's group says '{description}' for {player}")
    lines = next(node for node in everything if node.name == "Card table").description
    buttons = {node.name: node.getState().contains(pyatspi.STATE_ENABLED)
               for node in everything if node.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    print(json.dumps({
        "player": player,
        "total": player_total(player),
        "dealer": hands["Dealer's cards"],
        "buttons": buttons,
        "focused": focused_names(everything),
        "lines": lines.split("\n") if lines else [],
    }))
    return 0


def focused():
    for window in showing_windows():
        for name in focused_names(descendants(window)):
            print(name)
    return 0


if __name__ == "__main__":
    # A reader that has seen enough, such as grep -q, stops reading: end quietly, as other tools do.
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    command, arguments = (sys.argv[1], sys.argv[2:]) if len(sys.argv) > 1 else (None, [])
    if command == "press" and len(arguments) == 2:
        sys.exit(press(*arguments))
    if command in ("tree", "table", "focused") and not arguments:
        sys.exit({"tree": tree, "table": table, "focused": focused}[command]())
    print(__doc__, file=sys.stderr)
    sys.exit(2)

"""Reads Krandel's table window the way a screen reader does, through AT-SPI, and prints it as
JSON: the two hands with their cards, the player's total, the buttons, what has the focus and
the written lines. With --focused, prints only the name of what has the focus anywhere in the
program, a menu item included.

Fails (exit status 1, the reason on stderr) when the table is not what a blind player needs: no
two named hand groups, a hidden slot in the tree, a card outside a hand, or a total that does
not match the cards. Exit status 2: no table window yet."""

import json
import sys

import pyatspi

HANDS = ["Your cards", "Dealer's cards"]
FACE_DOWN = "Face-down card"
TEN_VALUED = {"Jack", "Queen", "King"}


def fail(reason):
    print(reason, file=sys.stderr)
    sys.exit(1)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing_windows():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Krandel":
            continue
        for window in app:
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                yield window


def table_window():
    """The table window that is showing, or None."""
    for window in showing_windows():
        if window.getRole() == pyatspi.ROLE_FRAME and window.name == "Krandel":
            return window
    return None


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


def main():
    if sys.argv[1:] == ["--focused"]:
        for window in showing_windows():
            for name in focused_names(descendants(window)):
                print(name)
        return
    window = table_window()
    if window is None:
        sys.exit(2)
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
    table = next(node for node in everything if node.name == "Card table")
    buttons = {node.name: node.getState().contains(pyatspi.STATE_ENABLED)
               for node in everything if node.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    focused = focused_names(everything)
    print(json.dumps({
        "player": player,
        "total": player_total(player),
        "dealer": hands["Dealer's cards"],
        "buttons": buttons,
        "focused": focused,
        "lines": table.description.split("\n") if table.description else [],
    }))


if __name__ == "__main__":
    main()

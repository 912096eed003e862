"""Checks that Orca spoke what a blind player must hear, in order, and prints all it spoke.

Usage: heard_in_order.py ORCA_DEBUG_LOG WHAT=FILE|WHAT ...

Each WHAT is a moment of the game, with the table as `accessible.py table` read it then:
  deal=FILE  a fresh table: the focused button, the player's cards and total, the dealer's up card
             (and the result lines, when the deal decided the hand)
  hit=FILE   after Hit Me: the new card and the new total
  end=FILE   the hand over: New Game, the dealer's cards and every result line"""

import json
import re
import sys

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")


def spoken_lines(log):
    with open(log, encoding="utf-8", errors="replace") as text:
        return [match.group(1) for match in map(SPOKEN.search, text) if match]


def load(file):
    with open(file, encoding="utf-8") as text:
        return json.load(text)


def expected(moments):
    """What must be heard, piece by piece, in order."""
    pieces = []
    new_game_told = False
    for moment in moments:
        what, _, file = moment.partition("=")
        table = load(file)
        if what == "deal":
            pieces.append(f"{table['focused'][0]} push button")
            pieces += table["player"]
            pieces += [f"Your total: {table['total']}.", table["dealer"][0]]
            pieces += table["lines"]
        elif what == "hit":
            # A hit that ends the hand sends the focus to New Game, which tells it.
            new_game_told = not table["buttons"]["Hit Me"]
            if new_game_told:
                pieces.append("New Game push button")
            pieces += [table["player"][-1], f"Your total: {table['total']}."]
        elif what == "end":
            if not new_game_told:
                pieces.append("New Game push button")
            if "Face-down card" not in table["dealer"]:
                pieces.append("Dealer's cards: " + ", ".join(table["dealer"]) + ".")
            pieces += table["lines"]
        else:
            sys.exit(f"unknown moment {moment}")
    return pieces


def main():
    lines = spoken_lines(sys.argv[1])
    print("Orca spoke:")
    for line in lines:
        print(f"  {line}")
    speech = "\n".join(lines)
    at = 0
    for piece in expected(sys.argv[2:]):
        found = speech.find(piece, at)
        if found < 0:
            earlier = " (it came earlier)" if piece in speech else ""
            sys.exit(f"FAIL: Orca did not say '{piece}' after '{speech[max(0, at - 80):at]}'"
                     + earlier)
        at = found + len(piece)
    print("heard everything in order")


if __name__ == "__main__":
    main()

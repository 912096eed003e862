#!/usr/bin/python3
"""Drives Krandel through the accessibility bus, as a screen reader would, where there is no way
to send it keys or clicks (a Wayland compositor without a seat).

  accessible.py tree           every object of the program, one a line, and nothing while it
                               has not started: role|name|object path|x y width height
                               (screen coordinates)|enabled or disabled
  accessible.py press ROLE NAME  runs the first action of the object with this role and name
"""
import sys

import pyatspi

PROGRAM = "Krandel"


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            return app
    return None


def objects(node):
    for child in node:
        if child is not None:
            yield child
            yield from objects(child)


def tree():
    app = program()
    if app is None:
        return 0
    for node in objects(app):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        enabled = node.getState().contains(pyatspi.STATE_ENABLED)
        print(f"{node.getRoleName()}|{node.name}|{node.path}|"
              f"{box.x} {box.y} {box.width} {box.height}|"
              f"{'enabled' if enabled else 'disabled'}")
    return 0


def press(role, name):
    app = program()
    if app is None:
        return 1
    for node in objects(app):
        if node.getRoleName() == role and node.name == name:
            node.queryAction().doAction(0)
            return 0
    print(f"no {role} named '{name}'", file=sys.stderr)
    return 1


if __name__ == "__main__":
    if sys.argv[1:] == ["tree"]:
        sys.exit(tree())
    if len(sys.argv) == 4 and sys.argv[1] == "press":
        sys.exit(press(sys.argv[2], sys.argv[3]))
    print(__doc__, file=sys.stderr)
    sys.exit(2)

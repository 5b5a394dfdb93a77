#!/usr/bin/python3
# A screen reader's view of one program, through AT-SPI (pyatspi): prints
# every event it hears of the program as a line "EVENT <json>", and on each
# line "tree" read from standard input the program's accessible tree as
# "TREE <json>", on "text" the same tree as a screen reader walks it, one
# line per node, closed by "END". Quits on "quit" or at the end of input.
#   atspiwalk.py APPLICATION-NAME
import json
import sys

import pyatspi
from gi.repository import GLib

application = sys.argv[1]
EVENTS = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:value-changed",
    "object:state-changed:focused",
    "object:children-changed",
    "window:activate",
]
STATES = {
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_SENSITIVE: "sensitive",
    pyatspi.STATE_SHOWING: "showing",
    pyatspi.STATE_ACTIVE: "active",
}


def emit(kind, payload):
    sys.stdout.write(kind + " " + json.dumps(payload, ensure_ascii=False) + "\n")
    sys.stdout.flush()


def of_application(accessible):
    try:
        app = accessible.getApplication()
        return app is not None and app.name == application
    except Exception:
        return False


def node(accessible):
    entry = {"role": accessible.getRoleName(), "name": accessible.name or "",
             "description": accessible.description or ""}
    states = accessible.getState()
    entry["states"] = [name for state, name in STATES.items() if states.contains(state)]
    try:
        entry["value"] = accessible.queryValue().currentValue
    except NotImplementedError:
        pass
    relations = []
    for relation in accessible.getRelationSet():
        targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
        relations.append([pyatspi.relationToString(relation.getRelationType()), targets])
    if relations:
        entry["relations"] = relations
    entry["children"] = [node(accessible.getChildAtIndex(i)) for i in range(accessible.childCount)]
    return entry


def trees():
    found = []
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.name == application:
                found.append(node(app))
        except Exception:
            continue
    return found


def text(entry, depth, lines):
    words = ["%s %s" % (entry["role"], json.dumps(entry["name"], ensure_ascii=False))]
    if "value" in entry:
        words.append("value %g" % entry["value"])
    if entry["description"]:
        words.append("description " + json.dumps(entry["description"], ensure_ascii=False))
    for kind, targets in entry.get("relations", []):
        words.append("%s %s" % (kind, ", ".join(targets)))
    if entry["states"]:
        words.append("[" + " ".join(entry["states"]) + "]")
    lines.append("  " * depth + ", ".join(words))
    for child in entry["children"]:
        text(child, depth + 1, lines)


def on_event(event):
    if not of_application(event.source):
        return
    try:
        source = {"role": event.source.getRoleName(), "name": event.source.name or "",
                  "description": event.source.description or ""}
    except Exception:
        source = {"role": "", "name": "", "description": ""}
    data = event.any_data
    if not isinstance(data, (str, int, float, bool)) or data is None:
        data = None
    emit("EVENT", {"type": event.type, "source": source, "detail1": event.detail1, "data": data})


def on_input(channel, condition):
    line = sys.stdin.readline()
    if not line or line.strip() == "quit":
        pyatspi.Registry.stop()
        return False
    command = line.strip()
    try:
        if command == "tree":
            emit("TREE", trees())
        elif command == "text":
            lines = []
            for tree in trees():
                text(tree, 0, lines)
            for line in lines:
                sys.stdout.write(line + "\n")
            sys.stdout.write("END\n")
            sys.stdout.flush()
    except Exception as error:  # a node that went away while it was read
        emit("ERROR", str(error))
    return True


for kind in EVENTS:
    pyatspi.Registry.registerEventListener(on_event, kind)
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)
emit("READY", application)
pyatspi.Registry.start()

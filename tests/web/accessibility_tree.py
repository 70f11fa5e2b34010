# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets of a page in Chromium: the browser's own
accessibility tree (the DevTools protocol's Accessibility.getFullAXTree),
read as nodes with a role, a name, a description, states and children, and
a node activated as a screen reader activates it (its default action, a
click on the element behind it)."""


class Node:
    def __init__(self, raw, tree):
        self.tree = tree
        self.id = raw["nodeId"]
        self.role = raw.get("role", {}).get("value", "")
        self.name = raw.get("name", {}).get("value", "")
        self.description = raw.get("description", {}).get("value", "")
        self.dom_node = raw.get("backendDOMNodeId")
        self.child_ids = raw.get("childIds", [])
        self.parent_id = raw.get("parentId")
        self.ignored = raw.get("ignored", False)
        self.properties = {}
        for prop in raw.get("properties", []):
            value = prop["value"]
            related = value.get("relatedNodes")
            self.properties[prop["name"]] = (
                [node.get("backendDOMNodeId") for node in related] if related
                else value.get("value"))

    @property
    def children(self):
        return [self.tree.nodes[i] for i in self.child_ids if i in self.tree.nodes]

    def descendants(self):
        for child in self.children:
            yield child
            yield from child.descendants()

    def text(self):
        """The text the node's static text holds, all of it."""
        return "".join(node.name for node in self.descendants() if node.role == "StaticText")

    def __repr__(self):
        return f"{self.role} {self.name!r}"


class AccessibilityTree:
    """One reading of the tree: the nodes Chromium does not ignore."""

    def __init__(self, browser):
        self.browser = browser
        raw = browser.cdp("Accessibility.getFullAXTree")["nodes"]
        self.nodes = {node["nodeId"]: Node(node, self) for node in raw}
        self.shown = [node for node in self.nodes.values() if not node.ignored]

    def find(self, role, name=None):
        return [node for node in self.shown
                if node.role == role and (name is None or node.name == name)]

    def one(self, role, name):
        found = self.find(role, name)
        if len(found) != 1:
            raise AssertionError(f"{len(found)} nodes {role} {name!r} in the accessibility tree")
        return found[0]

    def by_dom_node(self, dom_node):
        return next((node for node in self.shown if node.dom_node == dom_node), None)


def activate(browser, node):
    """What a screen reader's activation does to a node that has no native
    action of its own: a click on its element."""
    element = browser.cdp("DOM.resolveNode", backendNodeId=node.dom_node)["object"]
    browser.cdp("Runtime.callFunctionOn", objectId=element["objectId"],
                functionDeclaration="function () { this.click(); }")


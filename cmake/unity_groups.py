#!/usr/bin/env python3
"""Puts source files into unity groups whose files share no name of their own.

Usage: unity_groups.py BATCH_SIZE FILE...   Prints one line per file: "<group> <file>", where
group "-" means the file is compiled alone.

A name of its own is anything a file declares at namespace scope: the code is formatted with
namespace members at the start of the line, so every line that starts with a declaration gives
its name (functions, constants, types, aliases, macros). Two files that both declare a name never
share a unit, whatever the name's linkage, so local helpers of the same name (or overloads that
would quietly change which one a call picks) stay apart. A file that opens a whole namespace
(`using namespace`) changes lookup for every file after it, and compiles alone.
"""
import os
import re
import sys

SKIP_START = re.compile(r"^(#include|#pragma|#if|#endif|#else|#elif|#undef|//|/\*|\*|\}|namespace\b|"
                        r"template\s*<|extern\s+\"C\"|TEST|INSTANTIATE_|BENCHMARK|public:|private:|"
                        r"protected:|return\b)")
DEFINE = re.compile(r"^#define\s+(\w+)")
TYPE = re.compile(r"^(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[\w+\]\]\s+)?(\w+)")
ALIAS = re.compile(r"^using\s+(\w+)\s*=")
# The last plain identifier before "(", "=", "[", "{" or ";", not part of a qualified name.
DECLARED = re.compile(r"(?<![\w:.>])(\w+)\s*(?:\(|=(?!=)|\[|\{|;)")
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "decltype", "alignof", "noexcept",
            "operator", "static_assert", "const", "constexpr", "static", "inline", "void", "auto",
            "int", "bool", "char", "float", "double", "unsigned", "long", "short", "signed"}


def own_names(path):
    """The file's names, or None when it must compile alone (or is not written yet)."""
    names = set()
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if not line or line[0].isspace():
                continue
            if line.startswith("using namespace"):
                return None
            m = DEFINE.match(line)
            if m:
                names.add(m.group(1))
                continue
            if SKIP_START.match(line):
                continue
            m = TYPE.match(line) or ALIAS.match(line)
            if m:
                names.add(m.group(1))
                continue
            # Up to the first "(": a constructor's initialisers or a call's arguments declare nothing.
            head = line.split("(", 1)[0] + ("(" if "(" in line else "")
            m = DECLARED.search(head)
            if m and m.group(1) not in KEYWORDS:
                names.add(m.group(1))
    return names


def main():
    batch = int(sys.argv[1])
    groups = []  # [set of names, number of files]
    for path in sys.argv[2:]:
        names = own_names(path)
        if names is None:
            print("-", path)
            continue
        for i, (taken, count) in enumerate(groups):
            if count < batch and not (taken & names):
                taken |= names
                groups[i][1] += 1
                print(i, path)
                break
        else:
            groups.append([set(names), 1])
            print(len(groups) - 1, path)


if __name__ == "__main__":
    main()

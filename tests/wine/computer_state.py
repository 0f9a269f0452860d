#!/usr/bin/env python3
"""What an installation changed on a computer, as one normalised text.

The same text comes from a Wine prefix's drive and from the simulated
computer written out by `zebsim --dump`, so that the two can be compared
line by line:

  computer_state.py snapshot DRIVE_C REGFILE... [--skip PATH]... > SNAPSHOT.json
      every folder and file of the drive (files with size and SHA-256) and
      the values under HKEY_LOCAL_MACHINE\\SOFTWARE and HKEY_CURRENT_USER\\SOFTWARE
      (both views: Wow6432Node is a key there) of the .reg files, Wine's own
      keys left out. PATH: a folder (C:\\windows) left out of the listing.

  computer_state.py describe BEFORE.json AFTER.json DRIVE_C FOLDERS [--log PATH]...
                    [--stand-in PATTERN]... [--ignore PATTERN]... [--mask-value NAME]...
                    [--text PATTERN]... [--shared-classes]
      the folders and files that appeared (+), went or changed (-, then +),
      the registry values and keys likewise, the shortcuts that appeared read
      back (target, arguments, working folder, description, icon and its
      number, window state), and each
      log file named (read from DRIVE_C, times and dates masked). FOLDERS
      holds NAME=PATH lines: each special folder's path is written <NAME>,
      so that user names and the places Windows keeps its folders do not
      differ between two computers. A file whose path matches a PATTERN (a
      regular expression) is shown without its size and hash: a program the
      simulated computer has a stand-in for (the uninstaller). A file or
      folder whose path matches an --ignore PATTERN is left out; the data of
      a value named NAME is shown as <masked>. A file that appeared or
      changed whose path matches a --text PATTERN is shown line by line, its
      paths through the special folders. --shared-classes reads the
      registry as 64-bit Windows 7 keeps HKEY_LOCAL_MACHINE\SOFTWARE\Classes:
      one key for both views (its Wow6432Node is for CLSID and the like).
"""
import argparse
import hashlib
import json
import os
import re
import subprocess
import sys


def windows_path(drive, host_path):
    relative = os.path.relpath(host_path, drive)
    return "C:\\" if relative == "." else "C:\\" + relative.replace("/", "\\")


def upper(text):
    return text.upper()


def under_any(path, prefixes):
    key = upper(path)
    return any(key == p or key.startswith(p + "\\") for p in prefixes)


def list_drive(drive, skipped):
    skipped = [upper(p.rstrip("\\")) for p in skipped]
    entries = {}
    for folder, subfolders, files in os.walk(drive):
        kept = []
        for name in subfolders:
            host = os.path.join(folder, name)
            path = windows_path(drive, host)
            if under_any(path, skipped):
                continue
            if os.path.islink(host):
                # Wine's shell folders may lead out of the prefix.
                entries[path] = {"kind": "symlink", "target": os.readlink(host)}
                continue
            entries[path] = {"kind": "folder"}
            kept.append(name)
        subfolders[:] = kept
        for name in files:
            host = os.path.join(folder, name)
            path = windows_path(drive, host)
            if under_any(path, skipped) or not os.path.isfile(host):
                continue
            with open(host, "rb") as data:
                digest = hashlib.sha256(data.read()).hexdigest()
            entries[path] = {"kind": "file", "size": os.path.getsize(host), "sha256": digest}
    return entries


# --- registry (.reg text, as regedit, `wine reg export` and zebsim write it)

def read_reg_text(name):
    with open(name, "rb") as data:
        raw = data.read()
    if raw.startswith(b"\xff\xfe"):
        return raw.decode("utf-16-le")[1:]
    return raw.decode("utf-8", errors="replace")


def reg_lines(text):
    """Logical lines: a value continued with a trailing backslash is joined."""
    joined = ""
    for line in text.replace("\r", "").split("\n"):
        if joined:
            line = joined + line.strip()
            joined = ""
        if line.endswith("\\") and not line.startswith("["):
            joined = line[:-1]
            continue
        yield line


def unquote(text):
    """The text of a quoted .reg string, and the rest after its closing quote."""
    out = []
    i = 1
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append(text[i + 1])
            i += 2
            continue
        if c == '"':
            return "".join(out), text[i + 1:]
        out.append(c)
        i += 1
    return "".join(out), ""


def hex_bytes(text):
    text = text.strip()
    return bytes(int(b, 16) for b in text.split(",") if b.strip()) if text else b""


def utf16_text(data):
    text = data.decode("utf-16-le", errors="replace")
    return text[:-1] if text.endswith("\0") else text


def value_data(data):
    """A value's type and data as readable text."""
    if data.startswith('"'):
        return "string", unquote(data)[0]
    if data.startswith("dword:"):
        return "dword", data[6:].lower()
    match = re.match(r"hex(\((\w+)\))?:(.*)", data)
    if not match:
        return "unknown", data
    kind = (match.group(2) or "3").lower()
    raw = hex_bytes(match.group(3))
    if kind == "2":
        return "expand", utf16_text(raw)
    if kind == "7":
        return "multi", "|".join(part for part in utf16_text(raw).split("\0"))
    if kind == "b":
        return "qword", raw[::-1].hex()
    return "hex(" + kind + ")", raw.hex()


def software_key(key):
    parts = key.split("\\")
    if len(parts) < 2 or upper(parts[1]) != "SOFTWARE":
        return False
    if upper(parts[0]) not in ("HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER"):
        return False
    # Wine's own keys change by themselves: they are not the installation's.
    rest = [upper(p) for p in parts[2:]]
    return not (rest[:1] == ["WINE"] or rest[:2] == ["WOW6432NODE", "WINE"])


def read_registry(files):
    keys = {}
    for name in files:
        current = None
        for line in reg_lines(read_reg_text(name)):
            if line.startswith("["):
                key = line.strip()[1:-1]
                current = keys.setdefault(key, {}) if software_key(key) else None
                continue
            if current is None or not line or "=" not in line:
                continue
            if line.startswith("@="):
                value_name, data = "@", line[2:]
            elif line.startswith('"'):
                value_name, rest = unquote(line)
                data = rest[1:] if rest.startswith("=") else rest
            else:
                continue
            current[value_name] = value_data(data)
    return keys


def snapshot(args):
    state = {"files": list_drive(args.drive, args.skip), "registry": read_registry(args.reg)}
    json.dump(state, sys.stdout, sort_keys=True)


# --- the description

class Folders:
    """Writes each special folder's path as <NAME>, the longest first."""

    def __init__(self, name):
        pairs = []
        with open(name, encoding="utf-8") as lines:
            for line in lines:
                line = line.strip()
                if "=" in line:
                    token, path = line.split("=", 1)
                    if path:
                        pairs.append((token, path.rstrip("\\")))
        pairs.sort(key=lambda pair: -len(pair[1]))
        self.patterns = [(re.compile(re.escape(path) + r"(?![^\\\s\";,|])", re.IGNORECASE),
                          "<" + token + ">") for token, path in pairs]

    def __call__(self, text):
        for pattern, token in self.patterns:
            text = pattern.sub(token, text)
        return text


def existing_prefix_folded(path, existed):
    """The part of a path that was there before upper-cased, the rest as it is:
    two computers may spell a folder or key Windows made in another case,
    but what the installation makes must be spelt alike."""
    parts = path.split("\\")
    for n in range(len(parts), 0, -1):
        if upper("\\".join(parts[:n])) in existed:
            return "\\".join([upper(p) for p in parts[:n]] + parts[n:])
    return path


def describe_files(before, after, tokens, logs, stand_ins, ignored, texts):
    existed = {upper(p.rstrip("\\")) for p in before}
    lines = []

    def show(path):
        return tokens(existing_prefix_folded(path.rstrip("\\"), existed))

    def entry_text(path, entry):
        if entry["kind"] == "folder":
            return "folder " + show(path)
        if entry["kind"] == "symlink":
            return "symlink " + show(path)
        if upper(path).endswith(".LNK"):
            return "shortcut " + show(path)
        if any(re.search(pattern, path, re.IGNORECASE) for pattern in stand_ins):
            return "program " + show(path)
        if any(re.search(pattern, path, re.IGNORECASE) for pattern in texts):
            return "text " + show(path)
        return "file %s  %d %s" % (show(path), entry["size"], entry["sha256"][:16])

    log_paths = {upper(p) for p in logs}
    for path in sorted(set(before) | set(after), key=upper):
        if upper(path) in log_paths or any(re.search(p, path, re.IGNORECASE) for p in ignored):
            continue
        old, new = before.get(path), after.get(path)
        if old == new:
            continue
        if old is not None:
            lines.append(("- ", entry_text(path, old)))
        if new is not None:
            lines.append(("+ ", entry_text(path, new)))
    lines.sort(key=lambda line: (line[1].split(" ", 1)[1], line[0]))
    return [sign + text for sign, text in lines]


# The keys of HKEY_LOCAL_MACHINE\SOFTWARE\Classes that 64-bit Windows 7 keeps
# apart for 32-bit programs; the rest of Classes is one key for both views.
REDIRECTED_CLASSES = {"CLSID", "DIRECTSHOW", "INTERFACE", "MEDIA TYPE", "MEDIAFOUNDATION"}
CLASSES = "HKEY_LOCAL_MACHINE\\SOFTWARE\\CLASSES\\"
CLASSES_32 = CLASSES + "WOW6432NODE"
CLASSES_32_LINK = "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432NODE\\CLASSES"


def shared_classes(keys):
    folded = {}
    for key, values in keys.items():
        name = upper(key)
        if name == CLASSES_32_LINK or name.startswith(CLASSES_32_LINK + "\\"):
            continue  # the same key as Classes\Wow6432Node, shown twice
        if name.startswith(CLASSES_32 + "\\"):
            rest = key[len(CLASSES_32) + 1:]
            if upper(rest.split("\\")[0]) not in REDIRECTED_CLASSES:
                key = key[:len(CLASSES)] + rest
        folded.setdefault(key, {}).update(values)
    return folded


def describe_registry(before, after, tokens, masked_values):
    existed = {upper(k) for k in before}
    masked_values = {upper(name) for name in masked_values}

    def value_lines(keys):
        out = set()
        for key, values in keys.items():
            shown = tokens(existing_prefix_folded(key, existed))
            out.add(shown)
            for name, (kind, data) in values.items():
                if upper(name) in masked_values:
                    data = "<masked>"
                out.add("%s  %s = %s:%s" % (shown, name, kind, tokens(data)))
        return out

    old, new = value_lines(before), value_lines(after)
    lines = [("- ", line) for line in old - new] + [("+ ", line) for line in new - old]
    lines.sort(key=lambda line: (upper(line[1]), line[0]))
    return [sign + text for sign, text in lines]


LNKINFO_FIELDS = {
    "Local path": "target",
    "Command line arguments": "arguments",
    "Working directory": "folder",
    "Description": "description",
    "Icon location": "icon",
}
TEXT_LINK_FIELDS = {
    "Target": "target",
    "Arguments": "arguments",
    "WorkingFolder": "folder",
    "Description": "description",
    "IconPath": "icon",
    "IconIndex": "index",
    "ShowCommand": "show",
}


def read_link(host):
    """A shortcut's fields: the simulated computer's readable text, or a real
    shell link read by lnkinfo."""
    fields = {}
    with open(host, "rb") as data:
        raw = data.read()
    if raw.startswith(b"[Shell Link]"):
        for line in raw.decode("utf-8", errors="replace").splitlines():
            name, _, value = line.partition("=")
            if name in TEXT_LINK_FIELDS and value:
                fields[TEXT_LINK_FIELDS[name]] = value
        return fields
    # The icon's number and the window state are fixed fields of the header.
    if len(raw) >= 0x40:
        fields["index"] = str(int.from_bytes(raw[0x38:0x3C], "little", signed=True))
        fields["show"] = str(int.from_bytes(raw[0x3C:0x40], "little"))
    output = subprocess.run(["lnkinfo", host], capture_output=True, text=True,
                            errors="replace").stdout
    for line in output.splitlines():
        name, _, value = line.strip().partition(":")
        name = name.strip()
        if name in LNKINFO_FIELDS and value.strip():
            fields[LNKINFO_FIELDS[name]] = value.strip()
    return fields


def describe_links(before, after, drive, tokens):
    lines = []
    for path in sorted(after, key=upper):
        entry = after[path]
        if entry["kind"] != "file" or not upper(path).endswith(".LNK") or before.get(path) == entry:
            continue
        host = os.path.join(drive, *path[3:].split("\\"))
        fields = read_link(host)
        lines.append("+ " + tokens(path) + "  " +
                     "  ".join("%s=%s" % (name, tokens(fields[name]))
                               for name in ("target", "arguments", "folder", "description",
                                            "icon", "index", "show") if name in fields))
    return lines


LOG_MASKS = [
    # Times and dates: when the run happened.
    (re.compile(r"\b\d{1,2}/\d{1,2}/\d{2,4}\b"), "<date>"),
    (re.compile(r"\b\d{1,2}:\d{2}(:\d{2})?(\s?[AP]M)?", re.IGNORECASE), "<time>"),
    # What each machine measures: its screen, processor, disk and memory.
    (re.compile(r"^(Video resolution|CPU speed|Disk space (total|free) \(\w\)|"
                r"Physical memory (total|free)): .*"), r"\1: <measured>"),
    # The run's own folder in Temp has a random name (a counted one on the
    # simulated computer).
    (re.compile(r"\\ZEB-[0-9A-F]+\\"), r"\\ZEB-<unique>\\"),
    # Wine has no System Restore: its restore points always fail.
    (re.compile(r" - Restore Point (created successfully|creation failed.*|"
                r"finalization succeeded|finalization failed.*)$"), " - Restore Point <result>"),
    # Wine's prefix holds no 32-bit C runtime to read the version of (wine64
    # without wine32).
    (re.compile(r"^Using msvcrt.dll version: .*"), "Using msvcrt.dll version: <version>"),
]
# The processes running beside the setup program: the machine's, not the
# installation's.
PROCESS_LINE = re.compile(r" - .*    ProcID:\d+$")


def read_text(drive, path):
    """The lines of a text file the setup program keeps in the ANSI code page."""
    host = os.path.join(drive, *path[3:].split("\\"))
    with open(host, "rb") as data:
        text = data.read().decode("cp1252", errors="replace")
    lines = text.replace("\r", "").split("\n")
    while lines and not lines[-1]:
        lines.pop()
    return lines


def describe_log(drive, path, tokens):
    if not os.path.isfile(os.path.join(drive, *path[3:].split("\\"))):
        return ["(no log at %s)" % tokens(path)]
    lines = []
    for line in read_text(drive, path):
        if PROCESS_LINE.search(line):
            continue
        for pattern, mask in LOG_MASKS:
            line = pattern.sub(mask, line)
        lines.append(tokens(line))
    return lines


def describe(args):
    with open(args.before, encoding="utf-8") as data:
        before = json.load(data)
    with open(args.after, encoding="utf-8") as data:
        after = json.load(data)
    tokens = Folders(args.folders)
    out = ["== files and folders"]
    out += describe_files(before["files"], after["files"], tokens, args.log, args.stand_in,
                          args.ignore, args.text)
    out += ["== registry"]
    registry = [before["registry"], after["registry"]]
    if args.shared_classes:
        registry = [shared_classes(keys) for keys in registry]
    out += describe_registry(*registry, tokens, args.mask_value)
    out += ["== shortcuts"]
    out += describe_links(before["files"], after["files"], args.drive, tokens)
    for path in sorted(after["files"], key=upper):
        entry = after["files"][path]
        if (entry["kind"] == "file" and before["files"].get(path) != entry and
                any(re.search(pattern, path, re.IGNORECASE) for pattern in args.text)):
            out += ["== text " + tokens(path)]
            out += [tokens(line) for line in read_text(args.drive, path)]
    for path in args.log:
        out += ["== log " + tokens(path)]
        out += describe_log(args.drive, path, tokens)
    sys.stdout.write("\n".join(out) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    take = commands.add_parser("snapshot")
    take.add_argument("drive")
    take.add_argument("reg", nargs="+")
    take.add_argument("--skip", action="append", default=[])
    tell = commands.add_parser("describe")
    tell.add_argument("before")
    tell.add_argument("after")
    tell.add_argument("drive")
    tell.add_argument("folders")
    tell.add_argument("--log", action="append", default=[])
    tell.add_argument("--stand-in", action="append", default=[])
    tell.add_argument("--ignore", action="append", default=[])
    tell.add_argument("--mask-value", action="append", default=[])
    tell.add_argument("--text", action="append", default=[])
    tell.add_argument("--shared-classes", action="store_true")
    args = parser.parse_args()
    snapshot(args) if args.command == "snapshot" else describe(args)


if __name__ == "__main__":
    main()

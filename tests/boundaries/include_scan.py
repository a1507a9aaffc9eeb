"""What the boundary checks share: a scan of the #include lines of one folder
of the tree, a self-check on a made-up tree, and the command line."""
import argparse
import re
import sys
import tempfile
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = {".h", ".hpp", ".cpp", ".cc"}


def scan(root, folder, problem):
    """One line per include under root/folder for which problem(rel, header) gives a reason."""
    found = []
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            why = problem(rel, m.group(2))
            if why:
                close = ">" if m.group(1) == "<" else '"'
                found.append(f"{rel}:{number}: includes {m.group(1)}{m.group(2)}{close} ({why})")
    return found


def self_check(folder, problem, planted, clean):
    """Every include line of `planted` is caught and none of `clean`."""
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        for rel, lines in {**planted, **clean}.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text("\n".join(lines) + "\n")
        found = scan(root, folder, problem)
    expected = sum(len(lines) for lines in planted.values())
    flagged = [f for f in found if f.split(":")[0] in planted]
    wrong = [f for f in found if f.split(":")[0] in clean]
    if len(flagged) != expected or wrong:
        print(f"self-check: {len(flagged)} of {expected} planted includes caught", file=sys.stderr)
        for f in wrong:
            print(f"self-check: flagged wrongly: {f}", file=sys.stderr)
        return False
    return True


def main(doc, folder, problem, planted, clean, advice):
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parents[2])
    parser.add_argument("--self-check", action="store_true")
    args = parser.parse_args()
    if args.self_check and not self_check(folder, problem, planted, clean):
        return 1
    if not (args.root / folder).is_dir():
        print(f"no {folder}/ folder under {args.root}", file=sys.stderr)
        return 1
    found = scan(args.root, folder, problem)
    for f in found:
        print(f)
    if found:
        print(f"{len(found)} include(s) {advice}", file=sys.stderr)
        return 1
    return 0

#!/usr/bin/env python3
"""Writes the compiled-in goal tables from the written description of the goal library.

Usage: extract_goal_tables.py DESCRIPTION.md CORE_DIR

Reads the library's goals, the starter steps, the topics of each scorecard, the topic labels
and the twelve example goals from the Markdown text, and writes them as C++ tables to
CORE_DIR/goals/library/library_table.cpp and CORE_DIR/goals/example/example_goals_table.cpp.
Copying the words by program keeps every character exactly as written; the tests then check
a sample of them by hand.
"""

import re
import shutil
import subprocess
import sys

SCORECARDS = ["healthy", "people", "money", "better"]
QUOTED = r'"([^"]*)"'


def fail(message):
    sys.exit("extract_goal_tables: " + message)


def cxx(text):
    """A C++ string literal holding text exactly."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def number(text):
    value = float(text)
    if value == int(value):
        return str(int(value))
    return repr(value)


def measure_fields(text):
    """`kind`, role, "label", unit, per period, target N[, start S]"""
    m = re.fullmatch(
        r"`(\w+)`, (do|get), " + QUOTED + r", ([^,]+), per (day|week), target ([\d.]+)"
        r"(?:, start ([\d.]+))?",
        text.strip(),
    )
    if not m:
        fail("cannot read the measure: " + text)
    kind, role, label, unit, period, target, start = m.groups()
    return kind, role, label, unit.strip(), period, target, start


def measure_cxx(fields):
    kind, role, label, unit, period, target, start = fields
    args = [cxx(kind), cxx(role), cxx(label), cxx(unit), cxx(period), number(target)]
    if start is not None:
        args.append(number(start))
    return "measure(" + ", ".join(args) + ")"


def read_library(lines):
    pattern = re.compile(
        r"- ([hpmb]-[a-z0-9-]+) — " + QUOTED + r"; (\w+), ([^;(]+?)(?: \(also in (\w+)\))?; "
        r"(\d+) weeks, (\w+); tags ([a-z, ]+)\. Want " + QUOTED + r" Why " + QUOTED +
        r" Measures: (.*)\. First step " + QUOTED + r"\.$"
    )
    goals = []
    for line in lines:
        if not re.match(r"- [hpmb]-[a-z0-9-]+ — ", line):
            continue
        m = pattern.match(line)
        if not m:
            fail("cannot read the library goal: " + line[:80])
        (gid, name, scorecard, area, also, weeks, rhythm, tags, want, why, measures,
         first) = m.groups()
        goals.append({
            "id": gid, "name": name, "scorecard": scorecard, "area": area.strip(),
            "also": also, "weeks": weeks, "rhythm": rhythm,
            "tags": [t.strip() for t in tags.split(",")], "want": want, "why": why,
            "measures": [measure_fields(part) for part in measures.split(" | ")],
            "first": first,
        })
    return goals


def section(lines, start_marker, end_marker):
    inside = False
    out = []
    for line in lines:
        if line.startswith(start_marker):
            inside = True
            continue
        if inside and line.startswith(end_marker):
            break
        if inside:
            out.append(line)
    if not out:
        fail("found nothing between " + start_marker + " and " + end_marker)
    return out


def read_starter_steps(lines):
    steps = []
    for line in section(lines, "Starter steps:", "Example goal ("):
        m = re.fullmatch(r"- (\w+): " + QUOTED + "; " + QUOTED + "; " + QUOTED, line)
        if m:
            steps.append((m.group(1), [m.group(2), m.group(3), m.group(4)]))
    return steps


def read_scorecard_topics(lines):
    topics = {}
    for line in section(lines, "Topics of each scorecard, in their order", "The display names"):
        m = re.fullmatch(r"- (\w+): ([a-z, ]+)", line)
        if m:
            topics[m.group(1)] = [t.strip() for t in m.group(2).split(",")]
    return topics


def read_topic_labels(lines):
    labels = {}
    for line in lines:
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 6 or not line.startswith("| "):
            continue
        pairs = list(zip(cells[0::2], cells[1::2]))
        if all(re.fullmatch(r"[a-z]+", tag) and re.fullmatch(QUOTED, label)
               for tag, label in pairs):
            for tag, label in pairs:
                labels[tag] = label[1:-1]
    return labels


def read_example_goals(lines):
    goals = []
    for line in section(lines, "The twelve example goals", "Fixed content"):
        if not line.startswith("- "):
            continue
        m = re.match(r"- (\w+): " + QUOTED + r"; (.*?); (\d+) weeks, started (\d+) weeks ago, "
                     r"(\w+)\. Want " + QUOTED + r" Why " + QUOTED +
                     r" Measures: (.*)\. Me Actions: (.*)\.$", line)
        if not m:
            fail("cannot read the example goal: " + line[:80])
        key, name, head, weeks, ago, rhythm, want, why, measures, actions = m.groups()
        parts = head.split("; ")
        scorecard, area = [p.strip() for p in parts[0].split(",", 1)]
        goal = {"key": key, "name": name, "scorecard": scorecard, "area": area, "also": None,
                "helps": [], "library": None, "weeks": weeks, "ago": ago, "rhythm": rhythm,
                "want": want, "why": why, "measures": [], "actions": []}
        for part in parts[1:]:
            if part.startswith("also in "):
                goal["also"] = part[len("also in "):]
            elif part.startswith("helps "):
                goal["helps"] = [h.strip() for h in part[len("helps "):].split(",")]
            elif part.startswith("library "):
                goal["library"] = part[len("library "):]
            else:
                fail("unknown part of an example goal: " + part)
        for text in measures.split(" | "):
            fields, shape = text.split("; ", 1)
            sm = re.fullmatch(r"from ([\d.]+) to ([\d.]+)(?:, noise ([\d.]+))?", shape)
            if not sm:
                fail("cannot read the shape: " + shape)
            goal["measures"].append((measure_fields(fields), sm.groups()))
        for am in re.finditer(QUOTED + r" \((habit|task)(?:, (daily|weekly|done))?\)", actions):
            text, kind, extra = am.groups()
            goal["actions"].append((text, kind, extra))
        if not goal["actions"]:
            fail("no Me Actions for " + key)
        goals.append(goal)
    return goals


HEADER = """// Generated by core/goals/tools/extract_goal_tables.py from the written description of the
// goal library; edit the description and run the tool again rather than editing this file.
"""


def write_library(path, goals, steps, topics, labels):
    out = [HEADER, '#include "goals/library/library.h"\n',
           "namespace tovrika::goals {", "namespace {", "",
           "plan::DraftMeasure measure(const char* kind, const char* role, const char* label,",
           "                           const char* unit, const char* period, double target,",
           "                           plan::Opt<double> start = std::nullopt) {",
           "  plan::DraftMeasure m;",
           "  m.kind = kind;", "  m.role = role;", "  m.label = label;", "  m.unit = unit;",
           "  m.period = period;", "  m.target = target;", "  m.start = start;",
           "  return m;", "}", "", "}  // namespace", "",
           "const std::vector<LibraryGoal>& libraryGoals() {",
           "  static const std::vector<LibraryGoal> goals = {"]
    for g in goals:
        also = "{" + (cxx(g["also"]) if g["also"] else "") + "}"
        out.append("      {" + cxx(g["id"]) + ",")
        out.append("       " + cxx(g["scorecard"]) + ",")
        out.append("       " + also + ",")
        out.append("       " + cxx(g["area"]) + ",")
        out.append("       " + cxx(g["name"]) + ",")
        out.append("       " + cxx(g["want"]) + ",")
        out.append("       " + cxx(g["why"]) + ",")
        out.append("       " + g["weeks"] + ",")
        out.append("       " + cxx(g["rhythm"]) + ",")
        out.append("       {" + ",\n        ".join(measure_cxx(m) for m in g["measures"]) + "},")
        out.append("       " + cxx(g["first"]) + ",")
        out.append("       {" + ", ".join(cxx(t) for t in g["tags"]) + "}},")
    out += ["  };", "  return goals;", "}", ""]

    out += ["const std::vector<Topic>& topics() {",
            "  static const std::vector<Topic> all = {"]
    for tag, three in steps:
        owner = [s for s in SCORECARDS if tag in topics.get(s, [])]
        if len(owner) != 1:
            fail("the topic " + tag + " belongs to no single scorecard")
        if tag not in labels:
            fail("the topic " + tag + " has no label")
        out.append("      {" + cxx(tag) + ", " + cxx(labels[tag]) + ", " + cxx(owner[0]) + ",")
        out.append("       {" + ",\n        ".join(cxx(s) for s in three) + "}},")
    out += ["  };", "  return all;", "}", ""]

    out += ["const std::vector<std::string>& scorecardTopics(std::string_view scorecardId) {",
            "  static const std::vector<std::string> none;"]
    for s in SCORECARDS:
        out.append("  static const std::vector<std::string> " + s + " = {" +
                   ", ".join(cxx(t) for t in topics[s]) + "};")
    for s in SCORECARDS:
        out.append("  if (scorecardId == " + cxx(s) + ") return " + s + ";")
    out += ["  return none;", "}", "", "}  // namespace tovrika::goals", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def write_examples(path, goals):
    out = [HEADER, '#include "goals/example/example_goals.h"\n',
           "namespace tovrika::goals {", "namespace {", "",
           "ExampleMeasure measure(const char* kind, const char* role, const char* label,",
           "                       const char* unit, const char* period, double target,",
           "                       plan::Opt<double> start, double from, double to,",
           "                       double noise) {",
           "  ExampleMeasure m;",
           "  m.measure.kind = kind;", "  m.measure.role = role;", "  m.measure.label = label;",
           "  m.measure.unit = unit;", "  m.measure.period = period;",
           "  m.measure.target = target;", "  m.measure.start = start;",
           "  m.from = from;", "  m.to = to;", "  m.noise = noise;",
           "  return m;", "}", "", "}  // namespace", "",
           "const std::vector<ExampleGoal>& exampleGoals() {",
           "  static const std::vector<ExampleGoal> goals = {"]
    for g in goals:
        measures = []
        for (kind, role, label, unit, period, target, start), (frm, to, noise) in g["measures"]:
            measures.append("measure(" + ", ".join([
                cxx(kind), cxx(role), cxx(label), cxx(unit), cxx(period), number(target),
                number(start) if start is not None else "std::nullopt", number(frm),
                number(to), number(noise) if noise is not None else "kDefaultNoise"]) + ")")
        actions = []
        for text, kind, extra in g["actions"]:
            repeat = cxx(extra) if kind == "habit" and extra else "std::nullopt"
            done = "true" if extra == "done" else "false"
            actions.append("{" + ", ".join([cxx(text), cxx(kind), repeat, done]) + "}")
        out.append("      {" + cxx(g["key"]) + ",")
        out.append("       " + cxx(g["scorecard"]) + ",")
        out.append("       {" + (cxx(g["also"]) if g["also"] else "") + "},")
        out.append("       " + cxx(g["area"]) + ",")
        out.append("       " + cxx(g["name"]) + ",")
        out.append("       " + cxx(g["want"]) + ",")
        out.append("       " + cxx(g["why"]) + ",")
        out.append("       " + cxx(g["rhythm"]) + ",")
        out.append("       " + g["weeks"] + ",")
        out.append("       " + g["ago"] + ",")
        out.append("       " + (cxx(g["library"]) if g["library"] else "std::nullopt") + ",")
        out.append("       {" + ", ".join(cxx(h) for h in g["helps"]) + "},")
        out.append("       {" + ",\n        ".join(measures) + "},")
        out.append("       {" + ",\n        ".join(actions) + "}},")
    out += ["  };", "  return goals;", "}", "", "}  // namespace tovrika::goals", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        lines = f.read().splitlines()
    library = read_library(lines)
    steps = read_starter_steps(lines)
    topics = read_scorecard_topics(lines)
    labels = read_topic_labels(lines)
    examples = read_example_goals(lines)
    if len(library) != 56 or len(steps) != 33 or len(examples) != 12:
        fail("expected 56 goals, 33 topics and 12 example goals, found %d, %d and %d"
             % (len(library), len(steps), len(examples)))
    written = [sys.argv[2] + "/goals/library/library_table.cpp",
               sys.argv[2] + "/goals/example/example_goals_table.cpp"]
    write_library(written[0], library, steps, topics, labels)
    write_examples(written[1], examples)
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i"] + written, check=True)


if __name__ == "__main__":
    main()

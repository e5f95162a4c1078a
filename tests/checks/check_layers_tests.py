#!/usr/bin/env python3
"""scripts/check-layers on a copy of the source tree with one fault planted per case: each must
fail, naming the file and line of the fault; the tree as it is, and a library beside Ordalis
that keeps to its row, must pass."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "scripts", "check-layers")
COPIED = ("Ordalis", "Pelidor", "tests", "bench")
KEPT_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".def", "CMakeLists.txt")


def ignore(directory, names):
    return [name for name in names
            if name in ("fixtures", "corpus", "grammar", "images", "translations")
            or (os.path.isfile(os.path.join(directory, name)) and not name.endswith(KEPT_SUFFIXES))]


# A web client beside Ordalis with its public root <quenmarkapi/X.h>, and the usage role over it.
QUENMARK_API = {
    "QuenmarkApi/CMakeLists.txt": "add_library(quenmarkapi STATIC src/Client.cpp)\n"
                                  "target_link_libraries(quenmarkapi PUBLIC ordalis)\n",
    "QuenmarkApi/include/quenmarkapi/Client.h": "#pragma once\n#include <ordalis/support/Result.h>\n",
    "QuenmarkApi/src/Client.cpp": '#include <quenmarkapi/Client.h>\n#include "detail/Http.h"\n',
    "QuenmarkApi/src/detail/Http.h": "#pragma once\n",
    "Pelidor/usage/CMakeLists.txt": "pelidor_add_library(pelidor_usage FOLDER usage\n"
                                    "    LINKS pelidor_support quenmarkapi)\n",
    "Pelidor/usage/UsageReport.cpp": '#include "support/Date.h"\n#include <quenmarkapi/Client.h>\n',
}


def insert_line(text, number, line):
    lines = text.splitlines(keepends=True)
    lines.insert(number - 1, line + "\n")
    return "".join(lines)


def plant(number, line):
    """An edit that puts `line` at line `number` of a file."""
    return lambda text: insert_line(text, number, line)


def replace(old, new):
    def edit(text):
        if old not in text:
            raise AssertionError(f"{old!r} is not in the file to edit")
        return text.replace(old, new, 1)
    return edit


# (name, {path: edit}, extra files, texts the failure names; none when the tree must pass)
CASES = [
    ("the tree as it is", {}, {}, None),
    ("a library beside Ordalis that keeps to its row", {}, QUENMARK_API, None),
    ("a widget includes the shell above it",
     {"Pelidor/views/style/Palette.cpp": plant(2, '#include "shell/AppFactory.h"')}, {},
     ['Pelidor/views/style/Palette.cpp:2: "shell/AppFactory.h"',
      "Pelidor/views/style/ may not use Pelidor/shell/"]),
    ("a metric record includes the converter",
     {"Pelidor/metrics/records/MetricSet.cpp": plant(2, '#include "graph/convert/CodeEntityConverter.h"')},
     {}, ['Pelidor/metrics/records/MetricSet.cpp:2: "graph/convert/CodeEntityConverter.h"']),
    ("a circle between two subfolders: records includes chart, which uses records",
     {"Pelidor/metrics/records/MetricSet.cpp": plant(2, '#include "metrics/chart/RadarChartData.h"')},
     {}, ["Pelidor/metrics/records/MetricSet.cpp:2:",
          "Pelidor/metrics/records/ may not use Pelidor/metrics/chart/"]),
    ("a circle between two workflow subfolders: analysis includes run",
     {"Pelidor/workflow/analysis/AnalysisServiceMock.cpp": plant(2, '#include "workflow/run/LoadingStep.h"')},
     {}, ["Pelidor/workflow/analysis/AnalysisServiceMock.cpp:2:",
          "Pelidor/workflow/analysis/ may not use Pelidor/workflow/run/"]),
    ("a test includes a subfolder above its own",
     {"tests/Pelidor/workflow/analysis/AnalysisServiceTests.cpp":
          plant(1, '#include "workflow/interaction/IdentifierSet.h"')},
     {}, ["tests/Pelidor/workflow/analysis/AnalysisServiceTests.cpp:1:"]),
    ("a test in a folder that mirrors no source folder",
     {}, {"tests/Pelidor/workflow/runs/RunTests.cpp": '#include "workflow/run/LoadingStep.h"\n'},
     ["tests/Pelidor/workflow/runs/RunTests.cpp:1: tests/Pelidor/workflow/runs/ mirrors no folder"]),
    ("an Ordalis layer includes one above it",
     {"Ordalis/src/model/Node.cpp": plant(1, '#include "analysis/TemporaryFile.h"')},
     {}, ["Ordalis/src/model/Node.cpp:1:", "Ordalis/model/ may not use Ordalis/analysis/"]),
    ("a role links a target its row does not list",
     {"Pelidor/views/graph/CMakeLists.txt": replace("LINKS pelidor_views", "LINKS pelidor_views pelidor_editing")},
     {}, ["Pelidor/views/graph/CMakeLists.txt:2:",
          "Pelidor/views/graph links Pelidor/editing, which its row"]),
    ("a row lists a use its role does not link",
     {"Pelidor/views/graph/CMakeLists.txt": replace("pelidor_graph_model pelidor_support", "pelidor_graph_model")},
     {}, ["Pelidor/views/graph lists Pelidor/support, which Pelidor/views/graph/CMakeLists.txt does not link"]),
    ("a role links a target nothing in it includes",
     {"Pelidor/editing/CMakeLists.txt": replace("LINKS pelidor_content", "LINKS pelidor_content pelidor_metrics"),
      "scripts/layers.txt": replace("Pelidor/editing | Ordalis, Pelidor/content,",
                                    "Pelidor/editing | Ordalis, Pelidor/content, Pelidor/metrics,")},
     {}, ["Pelidor/editing lists Pelidor/metrics, but none of its sources includes it"]),
    ("a subfolder names one below it as its use",
     {"scripts/layers.txt": replace("  records | - |", "  records | chart |")},
     {}, ["Pelidor/metrics/records uses Pelidor/metrics/chart, which has no row above it"]),
    ("a target's subfolders in another order than their rows",
     {"Pelidor/metrics/CMakeLists.txt": replace("records snapshot factories", "snapshot records factories")},
     {}, ["Pelidor/metrics/CMakeLists.txt:4: SUBFOLDERS snapshot records factories calculator chart "
          "differ from the subfolder rows of Pelidor/metrics"]),
    ("an Ordalis layer's row differs from ORDALIS_LAYERS",
     {"Ordalis/CMakeLists.txt": replace('"syntax: support"', '"syntax: model support"')},
     {}, ["Ordalis/syntax links Ordalis/model, which its row"]),
    ("the README's table is not the table",
     {"scripts/layers.txt": replace("the graph drawing: the rendered graph", "the graph drawing")},
     {}, ["README.md:", "the layout table differs"]),
    ("the web client's headers included quoted",
     {"Pelidor/usage/UsageReport.cpp": plant(3, '#include "QuenmarkApi/Client.h"')}, QUENMARK_API,
     ['Pelidor/usage/UsageReport.cpp:3: "QuenmarkApi/Client.h": include QuenmarkApi\'s public headers '
      "as <quenmarkapi/X.h>"]),
    ("a role below usage includes the web client",
     {"Pelidor/content/Tag.cpp": plant(2, "#include <quenmarkapi/Client.h>")}, QUENMARK_API,
     ["Pelidor/content/Tag.cpp:2: <quenmarkapi/Client.h>: Pelidor/content/ may not use QuenmarkApi/"]),
    ("the web client includes Pelidor",
     {"QuenmarkApi/src/Client.cpp": plant(1, '#include "support/Date.h"')}, QUENMARK_API,
     ["QuenmarkApi/src/Client.cpp:1:"]),
    ("the web client links more than Ordalis",
     {"QuenmarkApi/CMakeLists.txt": replace("PUBLIC ordalis", "PUBLIC ordalis pelidor_support")},
     QUENMARK_API, ["QuenmarkApi/CMakeLists.txt:2:", "QuenmarkApi links Pelidor/support"]),
]


class CheckLayersTests(unittest.TestCase):
    def run_check(self, edits, extra):
        with tempfile.TemporaryDirectory() as copy:
            for top in COPIED:
                shutil.copytree(os.path.join(ROOT, top), os.path.join(copy, top), ignore=ignore)
            os.makedirs(os.path.join(copy, "scripts"))
            for name in ("README.md", "scripts/layers.txt"):
                shutil.copy(os.path.join(ROOT, name), os.path.join(copy, name))
            for path, text in extra.items():
                os.makedirs(os.path.dirname(os.path.join(copy, path)), exist_ok=True)
                with open(os.path.join(copy, path), "w", encoding="utf-8") as written:
                    written.write(text)
            for path, edit in edits.items():
                with open(os.path.join(copy, path), encoding="utf-8") as read:
                    text = read.read()
                with open(os.path.join(copy, path), "w", encoding="utf-8") as written:
                    written.write(edit(text))
            return subprocess.run([sys.executable, CHECK, "--root", copy],
                                  capture_output=True, text=True)

    def test_cases(self):
        for name, edits, extra, expected in CASES:
            with self.subTest(name):
                result = self.run_check(edits, extra)
                self.assertEqual(result.stdout, "", "standard output holds only a result")
                if expected is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    continue
                self.assertEqual(result.returncode, 1, result.stderr)
                for text in expected:
                    self.assertIn(text, result.stderr)

    def test_table_is_the_readme_table(self):
        table = subprocess.run([sys.executable, CHECK, "--table"], capture_output=True,
                               text=True, check=True).stdout
        with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as readme:
            self.assertIn(table.strip(), readme.read())


if __name__ == "__main__":
    unittest.main()

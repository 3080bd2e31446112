#!/usr/bin/env python3
"""Writes the manual page of varlo-cli, gzipped, from what `varlo-cli help` prints.

    varlo_cli_man.py VARLO_CLI VERSION OUTPUT.1.gz

The help is the usage (one line a command), then for each command its usage
line, a summary indented by two blanks, and its option groups: a title line
ending with ":", then each option's synopsis indented by two blanks and its
meaning indented by six. The commands and options of the page come from
there, so the page follows the option table; only the name, description,
exit status and files sections are written here.
"""

import gzip
import subprocess
import sys


def roff(text):
    """Text safe in a roff line: backslashes escaped, no leading control character."""
    text = text.replace("\\", "\\e")
    return "\\&" + text if text[:1] in (".", "'") else text


def option_roff(text):
    """An option synopsis: its hyphens are minus signs, so that they can be searched and copied."""
    return roff(text).replace("-", "\\-")


class Command:
    def __init__(self, usage):
        self.usage = usage
        self.summary = []
        self.groups = []  # (title, [(synopsis, meaning lines)])


def read_help(text):
    """The usage lines and the commands of the help text."""
    usage = []
    commands = []
    lines = text.splitlines()
    while lines and lines[0].strip():
        line = lines.pop(0)
        if line.startswith("usage: ") or line.startswith("       "):
            usage.append(line.split("varlo-cli ", 1)[1])
    for line in lines:
        if not line.strip():
            continue
        if line.startswith("varlo-cli "):
            commands.append(Command(line[len("varlo-cli "):]))
        elif not commands:
            raise ValueError("help text before the first command: " + line)
        elif not line.startswith(" ") and line.endswith(":"):
            commands[-1].groups.append((line[:-1], []))
        elif line.startswith("      ") and commands[-1].groups and commands[-1].groups[-1][1]:
            commands[-1].groups[-1][1][-1][1].append(line.strip())
        elif line.startswith("  ") and commands[-1].groups:
            commands[-1].groups[-1][1].append((line.strip(), []))
        elif line.startswith("  "):
            commands[-1].summary.append(line.strip())
        else:
            raise ValueError("unexpected help line: " + line)
    # A help that is the usage alone still names every command.
    described = {command.usage.split(" ", 1)[0] for command in commands}
    commands += [Command(line) for line in usage if line.split(" ", 1)[0] not in described]
    return usage, commands


def command_section(commands):
    out = [".SH COMMANDS"]
    for command in commands:
        name, _, arguments = command.usage.partition(" ")
        out += [".SS " + name, ".B varlo\\-cli " + name, option_roff(arguments)]
        if command.summary:
            out += [".PP", roff(" ".join(command.summary))]
        for title, options in command.groups:
            out += [".PP", ".I " + roff(title)]
            for synopsis, meaning in options:
                out += [".TP", ".B " + option_roff(synopsis), roff(" ".join(meaning))]
    return out


def man_page(help_text, version):
    usage, commands = read_help(help_text)
    out = [
        '.TH VARLO\\-CLI 1 "" "Varlo %s" "User Commands"' % version,
        ".SH NAME",
        "varlo\\-cli \\- search transcribed documents, count their words, dump their model",
        ".SH SYNOPSIS",
    ]
    for index, line in enumerate(usage):
        if index:
            out.append(".br")
        out.append(".B varlo\\-cli")
        out.append(option_roff(line))
    out += [
        ".SH DESCRIPTION",
        "varlo\\-cli runs what the Varlo desktop program runs, without a window, and writes",
        "exactly the bytes the desktop program writes for the same request.",
        "Arguments are UTF\\-8; search strings and filter codes are converted to code page 1252.",
        "Results are written in code page 1252 with CR LF line ends, as the desktop program",
        "writes them. The status line of a run goes to standard error.",
    ]
    out += command_section(commands)
    out += [
        ".SH EXIT STATUS",
        ".TP", ".B 0", "success",
        ".TP", ".B 1", "a file that cannot be read (named in the message), or a corpus document that was missing and skipped",
        ".TP", ".B 2", "a usage error, with the usage",
        ".SH FILES",
        ".TP", ".I Varlo_nac.rul",
        "the rules file read by default, in the program folder (the folder of the executable)",
        ".TP", ".I ~/.config/Varlo/Varlo.ini",
        "the settings file, when the one beside the program is missing or cannot be written",
        ".SH SEE ALSO",
        "The desktop program, \\fBvarlo\\fR.",
    ]
    return "\n".join(out) + "\n"


def main():
    program, version, output = sys.argv[1:4]
    help_text = subprocess.run([program, "help"], check=True, capture_output=True, text=True).stdout
    page = man_page(help_text, version).encode("utf-8")
    with open(output, "wb") as file:
        file.write(gzip.compress(page, compresslevel=9, mtime=0))


if __name__ == "__main__":
    main()

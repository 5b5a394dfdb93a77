#!/usr/bin/env python3
"""quilmo-cli's commands and options, as its own --help lists them.

The help is the one list of them: the shell completions are made from it when
the project is built, and the manual page is checked against it, so that an
option added to the program is offered by the shells at once and is missing
from the page only until a test says so.

  clihelp.py completions PROGRAM TEMPLATE_DIR OUTPUT_DIR
      writes quilmo-cli (bash), _quilmo-cli (zsh) and quilmo-cli.fish
  clihelp.py check-page PAGE [PROGRAM SOURCE]
      the page renders without a warning from man; with PROGRAM, it names
      every command, option and exit code that PROGRAM's help lists (SOURCE,
      the page's source, is named in the failure)
"""

import os
import re
import subprocess
import sys

ENTRY = re.compile(r"^  (\S.*?)(?:\s{2,}(\S.*))?$")
OPTION = re.compile(r"(?<![\w-])(--?[A-Za-z0-9][\w-]*)(\[=(\w+)\]|=(\w+)| ([A-Z][A-Z0-9_]*))?")


class Option:
    def __init__(self, names, kind, value, description):
        self.names = names              # ["-y", "--yes"]
        self.kind = kind                # "flag", "value" (the next word) or "attached" ([=VALUE])
        self.value = value              # "HEX", "SECONDS", None
        self.description = description


class Command:
    def __init__(self, name, argument, optional, summary):
        self.name = name
        self.argument = argument        # "FILE", "DIR", "COMMAND", another word or None
        self.optional = optional
        self.summary = summary
        self.options = []


def run_help(program, *arguments, required=True):
    # The help as typed (no translation); in a build with AddressSanitizer,
    # without its leak report at exit, which is not the help's business.
    sanitizer = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    result = subprocess.run([program, *arguments, "--help"], capture_output=True, text=True,
                            env=dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="", ASAN_OPTIONS=sanitizer))
    if result.returncode != 0 and not required:
        print("clihelp.py: '%s %s --help' failed (%d): taken as no options" % (
            os.path.basename(program), " ".join(arguments), result.returncode), file=sys.stderr)
        return ""
    if result.returncode != 0:
        raise SystemExit("'%s --help' failed (%d): %s" % (" ".join([os.path.basename(program), *arguments]),
                                                          result.returncode, result.stderr.strip()))
    return result.stdout


def sections(text):
    """{"Commands": [(left, description)], "Options": [...], ...}: each entry
    with its continuation lines joined to its description."""
    found, current = {}, None
    for line in text.splitlines():
        if line and not line[0].isspace() and line.endswith(":"):
            current = found.setdefault(line[:-1], [])
        elif current is not None and line.startswith("    ") and current:
            left, description = current[-1]
            current[-1] = (left, (description + " " + line.strip()).strip())
        elif current is not None and (match := ENTRY.match(line)):
            current.append((match.group(1), match.group(2) or ""))
        elif not line.strip():
            current = None
    return found


def options_of(text):
    options = []
    for left, description in sections(text).get("Options", []):
        names, kind, value = [], "flag", None
        for name, _, attached, joined, next_word in OPTION.findall(left):
            names.append(name)
            if attached:
                kind, value = "attached", attached
            elif joined or next_word:
                kind, value = "value", joined or next_word
        if names:
            options.append(Option(names, kind, value, description))
    return options


def read_program(program):
    """The program's options (those it takes before a command) and its commands."""
    text = run_help(program)
    commands = []
    for left, summary in sections(text).get("Commands", []):
        words = left.split()
        argument, optional = None, False
        if len(words) > 1:
            optional = words[1].startswith("[")
            argument = words[1].strip("[]")
        commands.append(Command(words[0], argument, optional, summary))
    for command in commands:
        command.options = options_of(run_help(program, command.name, required=False))
    exit_codes = [left.split()[0] for left, _ in sections(text).get("Exit codes", [])]
    return options_of(text), commands, exit_codes


# The shells' data, each in its own quoting.

def sh_quote(text):
    return "'" + text.replace("'", "'\\''") + "'"


def bash_words(options):
    words = []
    for option in options:
        for name in option.names:
            words.append(name)
            if option.kind == "attached":
                words.append(name + "=")
    return " ".join(words)


def bash_data(global_options, commands):
    valued = sorted({name for options in [global_options] + [c.options for c in commands]
                     for option in options if option.kind == "value" for name in option.names})
    cases = ["        '') echo %s ;;" % sh_quote(bash_words(global_options))]
    cases += ["        %s) echo %s ;;" % (c.name, sh_quote(bash_words(c.options))) for c in commands]
    arguments = ["        %s) echo %s ;;" % (c.name, c.argument) for c in commands if c.argument]
    return {
        "COMMANDS": sh_quote(" ".join(c.name for c in commands)),
        "VALUED": sh_quote(" ".join(valued)),
        "OPTION_CASES": "\n".join(cases),
        "ARGUMENT_CASES": "\n".join(arguments) or "        *) ;;",
    }


def zsh_description(text):
    return text.replace("\\", "\\\\").replace("[", "\\[").replace("]", "\\]").replace(":", "\\:")


def zsh_specs(options):
    specs = []
    for option in options:
        for name in option.names:
            description = zsh_description(option.description)
            if option.kind == "attached":
                spec = "%s=-[%s]::%s: " % (name, description, option.value.lower())
            elif option.kind == "value":
                spec = "%s[%s]:%s: " % (name, description, option.value.lower())
            else:
                spec = "%s[%s]" % (name, description)
            specs.append(sh_quote(spec))
    return specs


ZSH_ARGUMENT = {"FILE": "_files", "DIR": "_files -/", "COMMAND": "_quilmo_cli_commands"}


def zsh_data(global_options, commands):
    entries = ["        %s" % sh_quote("%s:%s" % (c.name, c.summary)) for c in commands]
    cases = []
    for c in commands:
        specs = zsh_specs(c.options)
        if c.argument:
            action = ZSH_ARGUMENT.get(c.argument, " ")
            specs.append(sh_quote("1%s:%s:%s" % (":" if c.optional else "", c.argument.lower(), action)))
        cases.append("        %s)\n            _arguments -s -S \\\n                %s && ret=0 ;;"
                     % (c.name, " \\\n                ".join(specs)))
    return {
        "COMMAND_ENTRIES": "\n".join(entries),
        "GLOBAL_SPECS": " \\\n        ".join(zsh_specs(global_options)),
        "COMMAND_CASES": "\n".join(cases),
    }


def fish_option(condition, option):
    words = ["complete -c quilmo-cli -n %s" % sh_quote(condition)]
    for name in option.names:
        words.append(("-l %s" if name.startswith("--") else "-s %s") % name.lstrip("-"))
    if option.kind == "value":
        words.append("-r")
    words.append("-d %s" % sh_quote(option.description))
    return " ".join(words)


def fish_data(global_options, commands):
    lines = []
    for c in commands:
        lines.append("complete -c quilmo-cli -n __fish_use_subcommand -a %s -d %s"
                     % (c.name, sh_quote(c.summary)))
    lines += [fish_option("__fish_use_subcommand", option) for option in global_options]
    for c in commands:
        condition = "__fish_seen_subcommand_from " + c.name
        lines += [fish_option(condition, option) for option in c.options]
        if c.argument == "FILE":
            lines.append("complete -c quilmo-cli -n %s -F" % sh_quote(condition))
        elif c.argument == "DIR":
            lines.append("complete -c quilmo-cli -n %s -a '(__fish_complete_directories)'"
                         % sh_quote(condition))
        elif c.argument == "COMMAND":
            lines.append("complete -c quilmo-cli -n %s -a %s"
                         % (sh_quote(condition), sh_quote(" ".join(d.name for d in commands))))
    return {"COMPLETE_LINES": "\n".join(lines)}


def fill(template, data):
    text = open(template).read()
    for key, value in data.items():
        text = text.replace("@%s@" % key, value)
    left = re.findall(r"@[A-Z_]+@", text)
    if left:
        raise SystemExit("%s: nothing to put in for %s" % (template, ", ".join(left)))
    return text


def write_completions(program, template_dir, output_dir):
    global_options, commands, _ = read_program(program)
    for template, output, data in (("quilmo-cli.bash.in", "quilmo-cli", bash_data),
                                   ("quilmo-cli.zsh.in", "_quilmo-cli", zsh_data),
                                   ("quilmo-cli.fish.in", "quilmo-cli.fish", fish_data)):
        text = fill(os.path.join(template_dir, template), data(global_options, commands))
        with open(os.path.join(output_dir, output), "w") as file:
            file.write(text)


def render(page):
    result = subprocess.run(["man", "--warnings", "--no-hyphenation", "--no-justification", "-l", page],
                            capture_output=True, text=True,
                            env=dict(os.environ, MANWIDTH="1000", MAN_KEEP_FORMATTING="", LC_ALL="C.UTF-8"))
    return result.returncode, result.stdout, result.stderr


def check_page(page, program=None, source=None):
    name = os.path.basename(page).split(".")[0]
    status, text, warnings = render(page)
    faults = []
    if status != 0 or warnings.strip():
        faults.append("man --warnings %s: exit status %d\n%s" % (page, status, warnings.rstrip()))
    if program:
        written = set(re.findall(r"(?<![\w-])(--?[A-Za-z0-9][\w-]*)", text))
        # A command is described by an entry of its own under COMMANDS.
        commands_section = re.search(r"^COMMANDS$(.*?)^\S", text, re.M | re.S)
        entries = set(re.findall(r"^\s+([a-z][\w-]*)(?:\s.*)?$", commands_section.group(1), re.M)
                      if commands_section else [])
        where = "%s(1) (%s)" % (name, source or page)
        global_options, commands, exit_codes = read_program(program)
        listed = [("quilmo-cli --help", option) for option in global_options]
        for command in commands:
            if command.name not in entries:
                faults.append("%s does not describe the command %s under COMMANDS, which 'quilmo-cli --help' lists"
                              % (where, command.name))
            listed += [("quilmo-cli %s --help" % command.name, option) for option in command.options]
        missing = {}
        for help_command, option in listed:
            for option_name in option.names:
                if option_name not in written:
                    missing.setdefault(option_name, []).append(help_command)
        for option_name, helps in missing.items():
            faults.append("%s does not document the option %s, which %s list%s"
                          % (where, option_name, ", ".join("'%s'" % h for h in helps),
                             "s" if len(helps) == 1 else ""))
        exit_section = re.search(r"^EXIT STATUS$(.*?)^\S", text, re.M | re.S)
        documented = set(re.findall(r"^\s+(\d+)\s*$", exit_section.group(1), re.M)) if exit_section else set()
        for code in exit_codes:
            if code not in documented:
                faults.append("%s does not explain the exit status %s under EXIT STATUS, which "
                              "'quilmo-cli --help' lists" % (where, code))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "completions":
        write_completions(*sys.argv[2:])
    elif len(sys.argv) in (3, 5) and sys.argv[1] == "check-page":
        sys.exit(check_page(*sys.argv[2:]))
    else:
        sys.exit(__doc__)

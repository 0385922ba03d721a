#!/usr/bin/env python3
"""Fails when the code can name a text that no texts file holds, and lists the keys that it builds.

A text is found by its key at run time, so a key that no file of content/texts/ gives shows up only when something
happens to show it. This follows every `tr(...)` of src/ back to where its key is written: in the call itself, alone or
as the choices of a `? :`; in a constant or a local that it reads; or in the calls of a function that hands its own
argument on to `tr`, such as `hideOnTap(button, "continue")`, however many functions pass it on. A key may be built of
parts: written ones, the words that a function returns (`countText` adds the count's suffix) and parts that only the
running game knows, such as an id. Each key that is written out whole must be in a texts file; a built one is noted
when no key of the files fits it, unless the code asks first whether it exists. Keys that come whole from data (the
design, an answer, the art) are left to the tests that show them.

    scripts/check-text-keys.py [--stamp FILE] [--list]

With --list it prints each built key, where its written part stands, and the keys of the texts files that it may take.
"""

import argparse
import itertools
import os
import re

from checks import report

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KEY = re.compile(r"^([A-Za-z0-9_.-]+):", re.MULTILINE)
CALL = re.compile(r"(?<![A-Za-z0-9_])tr\(")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
WHOLE_LITERAL = re.compile(r'^(?:"(?:[^"\\]|\\.)*"\s*)+$')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
PATH = re.compile(r"^\*?\s*([A-Za-z_]\w*)((?:\s*(?:\.|->)\s*[A-Za-z_]\w*(?:\(\s*\))?)*)$")
QUALIFIERS = ("const", "override", "final", "noexcept", "mutable")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof"}
# At most this many alternatives of one key, so that a product of choices stays small.
MOST_SHAPES = 64
DEEPEST = 12


class Any:
    """A part of a key that only the running game knows."""


class Data:
    """What comes from data: a whole key, or a part of a built one."""


class Optional:
    """Marks a key that the code asks for only once it has found that it exists."""


ANY = Any()
DATA = Data()
OPTIONAL = Optional()


class Param:
    """A key that a function takes as its argument number `index`."""

    def __init__(self, function, index):
        self.function = function
        self.index = index


class Piece:
    """A written part of a key, with the file and offset where it stands."""

    def __init__(self, text, where):
        self.text = text
        self.where = where


def blank_comments(text):
    """The text with its comments turned into spaces, so that offsets and lines stay as they are."""
    out = list(text)
    index, quoted = 0, None
    while index < len(text):
        char = text[index]
        if quoted:
            if char == "\\":
                index += 1
            elif char == quoted:
                quoted = None
        elif char in "\"'":
            quoted = char
        elif text.startswith("//", index):
            end = text.find("\n", index)
            end = len(text) if end < 0 else end
            out[index:end] = " " * (end - index)
            index = end
            continue
        elif text.startswith("/*", index):
            end = text.find("*/", index + 2)
            end = len(text) if end < 0 else end + 2
            out[index:end] = [c if c == "\n" else " " for c in text[index:end]]
            index = end
            continue
        index += 1
    return "".join(out)


def scan(text, start, step):
    """Yields the offsets from `start` in the direction `step` that lie outside quotes, with their nesting depth."""
    depth, index, quoted = 0, start, False
    opening, closing = ("([{", ")]}") if step > 0 else (")]}", "([{")
    while 0 <= index < len(text):
        char = text[index]
        if quoted:
            escaped = step > 0 and char == "\\"
            if escaped:
                index += step
            elif char == '"' and not (step < 0 and text[index - 1] == "\\"):
                quoted = False
        elif char == '"':
            quoted = True
        else:
            if char in closing:
                depth -= 1
            yield index, depth, char
            if char in opening:
                depth += 1
        index += step


def arguments(text, start):
    """The arguments of the call whose "(" is just before `start`, and the offset of each."""
    found, begin = [], start
    for index, depth, char in scan(text, start, 1):
        if depth < 0 or (depth == 0 and char == ","):
            found.append((text[begin:index], begin))
            begin = index + 1
            if depth < 0:
                break
    return [(argument, at) for argument, at in found if argument.strip()]


def matching_open(text, close):
    """The offset of the bracket that opens the one at `close`."""
    for index, depth, _ in scan(text, close - 1, -1):
        if depth < 0:
            return index
    return None


def top_level(text, wanted):
    """The offsets of `wanted` in `text` outside brackets and quotes."""
    return [index for index, depth, char in scan(text, 0, 1) if depth == 0 and char == wanted]


def split_at(text, offsets):
    bounds = [-1] + offsets + [len(text)]
    return [text[bounds[i] + 1 : bounds[i + 1]] for i in range(len(bounds) - 1)]


def unescape(literal):
    return re.sub(r"\\(.)", r"\1", literal)


class Source:
    """One file of src/: its text without comments, and the bodies of its functions."""

    def __init__(self, path, text):
        self.path = path
        self.text = blank_comments(text)
        self.includes = INCLUDE.findall(self.text)
        self.bodies = []
        opened = []
        for index, _, char in scan(self.text, 0, 1):
            if char == "{":
                opened.append(index)
            elif char == "}" and opened:
                self.bodies.append((opened.pop(), index))
        self.bodies.sort(key=lambda body: body[1] - body[0])
        self.headers = {}

    def line(self, offset):
        return self.text.count("\n", 0, offset) + 1

    def header(self, opening):
        """The function whose body opens at `opening`: its name, parameters, whether a lambda, and its qualifiers."""
        if opening not in self.headers:
            self.headers[opening] = self.read_header(opening)
        return self.headers[opening]

    def read_header(self, opening):
        text = self.text
        end = opening
        qualifiers = []
        while True:
            while end > 0 and text[end - 1].isspace():
                end -= 1
            window = text[max(0, end - 300) : end]
            arrow = re.search(r"->\s*[\w:<>,\s&*]+$", window)
            word = re.search(r"\b(\w+)$", window)
            if arrow:
                end -= len(window) - arrow.start()
            elif word and word.group(1) in QUALIFIERS:
                qualifiers.append(word.group(1))
                end -= len(word.group(1))
            else:
                break
        if end == 0 or text[end - 1] != ")":
            return None
        opened = matching_open(text, end - 1)
        if opened is None:
            return None
        inside = text[opened + 1 : end - 1]
        params = [p for p in split_at(inside, top_level(inside, ",")) if p.strip()]
        lead = opened
        while lead > 0 and text[lead - 1].isspace():
            lead -= 1
        if lead > 0 and text[lead - 1] == "]":
            capture = matching_open(text, lead - 1)
            named = re.search(r"\b(\w+)\s*=\s*$", text[max(0, capture - 200) : capture]) if capture else None
            return (named.group(1) if named else None), params, True, qualifiers
        window = text[max(0, lead - 300) : lead]
        name = re.search(r"(~?\w+)$", window)
        if not name or name.group(1) in NOT_FUNCTIONS:
            return None
        qualified = re.search(r"(\w+)\s*::\s*~?\w+$", window)
        return name.group(1), params, False, qualifiers + (["member"] if qualified else [])

    def functions_around(self, offset):
        """From the innermost out, the functions whose bodies hold `offset`."""
        for opening, closing in self.bodies:
            if opening < offset < closing:
                found = self.header(opening)
                if found:
                    yield opening, closing, found


def parameter_name(declaration):
    declaration = split_at(declaration, top_level(declaration, "="))[0]
    names = IDENTIFIER.findall(declaration)
    return names[-1] if names else None


def required_count(params):
    return sum(1 for p in params if not top_level(p, "="))


def looks_declared(argument):
    """Whether an argument is the declaration of a parameter rather than a value."""
    return re.fullmatch(r"(?:const\s+)?[\w:<>,]+(?:\s*[&*]+\s*|\s+)\w+(?:\s*=.*)?", argument.strip(), re.S) is not None


class Finder:
    """Follows keys through the sources."""

    def __init__(self, sources):
        self.sources = sources
        self.closures = {}
        self.definitions = {}
        for source in sources.values():
            for opening, closing in source.bodies:
                found = source.header(opening)
                if found and found[0] and not found[2]:
                    self.definitions.setdefault(found[0], []).append((source, opening, closing))
        self.resolving = set()
        self.resolved = {}

    def closure(self, path):
        """The file and all that it includes, however indirectly."""
        if path not in self.closures:
            seen, todo = {path}, [path]
            while todo:
                for included in self.sources[todo.pop()].includes:
                    if included in self.sources and included not in seen:
                        seen.add(included)
                        todo.append(included)
            self.closures[path] = seen
        return self.closures[path]

    def classify(self, expression, source, offset, depth=0):
        """What an expression at `offset` can give as a key: alternatives, each a list of Pieces, ANY, DATA, OPTIONAL
        and Params."""
        expression = expression.strip()
        while True:
            wrapped = re.fullmatch(r"(?:\*|std::string(?:_view)?\s*(?=\())?\s*\((.*)\)", expression, re.S)
            if not wrapped or matching_open(expression, len(expression) - 1) != expression.index("("):
                break
            expression = wrapped.group(1).strip()
        if depth > DEEPEST or not expression:
            return [[DATA]]
        start = offset + max(0, source.text.find(expression, offset) - offset)
        questions = top_level(expression, "?")
        if questions:
            rest = expression[questions[0] + 1 :]
            colons = top_level(rest, ":")
            if colons:
                at = start + questions[0] + 1
                chosen = self.classify(rest[: colons[0]], source, at, depth + 1)
                if "exists(" in expression[: questions[0]]:
                    chosen = [[OPTIONAL] + shape for shape in chosen]
                return chosen + self.classify(rest[colons[0] + 1 :], source, at + colons[0] + 1, depth + 1)
        if WHOLE_LITERAL.match(expression):
            return [[Piece("".join(unescape(x) for x in LITERAL.findall(expression)), (source, start))]]
        pluses = top_level(expression, "+")
        if pluses:
            parts, at = [], start
            for piece in split_at(expression, pluses):
                parts.append(self.classify(piece, source, at, depth + 1))
                at += len(piece) + 1
            return product(parts)
        call = re.fullmatch(r"((?:\w+\s*::\s*)*)(\w+)\s*\((.*)\)", expression, re.S)
        if call and matching_open(expression, len(expression) - 1) == expression.index("("):
            return self.classify_call(call.group(2), expression, source, start, depth)
        method = re.fullmatch(r"(.*?)(?:\.|->)\s*(textOr|value_or)\s*\((.*)\)", expression, re.S)
        if method:
            return [[DATA]] + self.classify(method.group(3), source, start + method.start(3), depth + 1)
        path = PATH.match(expression)
        if path:
            return self.classify_name(path.group(1), path.group(2), source, start, depth)
        return [[DATA]]

    def classify_call(self, name, expression, source, start, depth):
        inner = expression.index("(") + 1
        given = arguments(expression, inner)
        if name == "format" and given and WHOLE_LITERAL.match(given[0][0].strip()):
            pattern = "".join(unescape(x) for x in LITERAL.findall(given[0][0]))
            parts, fields = [], re.split(r"\{[^{}]*\}", pattern)
            for index, text in enumerate(fields):
                parts.append([[Piece(text, (source, start))]] if text else [[]])
                if index + 1 < len(fields):
                    value = given[index + 1] if index + 1 < len(given) else ("", 0)
                    parts.append(self.classify(value[0], source, start + value[1], depth + 1))
            return product(parts)
        returned = self.returned_literals(name)
        return returned if returned else [[DATA]]

    def returned_literals(self, name):
        """The keys that the function `name` can return, when it returns only written text."""
        found = []
        for source, opening, closing in self.definitions.get(name, []):
            for returned in re.finditer(r"\breturn\s+([^;]*);", source.text[opening:closing]):
                shapes = self.classify(returned.group(1), source, opening + returned.start(1), DEEPEST - 2)
                if any(not all(isinstance(part, Piece) for part in shape) for shape in shapes):
                    return []
                found += shapes
        return found

    def classify_name(self, name, members, source, offset, depth):
        if not members:
            for opening, closing, (function, params, is_lambda, qualifiers) in source.functions_around(offset):
                names = [parameter_name(p) for p in params]
                if name in names:
                    helper = (source.path, opening, function, tuple(params), is_lambda, tuple(qualifiers))
                    return [[Param(helper, names.index(name))]]
            # A constant or a local that is given its value where it is declared.
            declared = None
            for match in re.finditer(
                r"(?:[\w:<>&*]+\s+|\s)%s\s*(=(?!=)|\{)\s*" % re.escape(name), source.text[:offset]
            ):
                declared = match
            if declared:
                begin = declared.end()
                ends = [i for i, d, c in scan(source.text, begin, 1) if d < 0 or (d == 0 and c == ";")]
                value = source.text[begin : ends[0]] if ends else ""
                return self.classify(value, source, begin, depth + 1)
            return [[DATA]]
        if members.rstrip().endswith(")"):
            return [[DATA]]
        member = IDENTIFIER.findall(members)[-1]
        # The first member of a table of this function's own, written out row by row.
        for opening, closing, _ in source.functions_around(offset):
            declared = re.search(
                r"struct\s+\w+\s*\{\s*[\w:<>]+\s+%s\s*;" % re.escape(member), source.text[opening:closing]
            )
            if declared:
                rows = re.finditer(r"\{\s*(\"(?:[^\"\\]|\\.)*\")\s*,", source.text[opening:closing])
                return [[Piece(unescape(m.group(1)[1:-1]), (source, opening + m.start(1)))] for m in rows]
        found = self.designated(member, depth)
        written = [shape for shape in found if any(isinstance(part, Piece) for part in shape)]
        return written or [[DATA]]

    def is_guarded(self, argument, source, offset):
        """Whether the function asks whether the key that it hands to `tr` exists before it does."""
        name = argument.strip()
        if not IDENTIFIER.fullmatch(name):
            return False
        for opening, _, _ in source.functions_around(offset):
            return re.search(r"\bexists\s*\(\s*%s\s*\)" % re.escape(name), source.text[opening:offset]) is not None
        return False

    def designated(self, member, depth):
        """What the designated initialisers `.member = ...` of the structs that declare that member give it."""
        declaring = set()
        for source in self.sources.values():
            for struct in re.finditer(r"\bstruct\s+\w+[^;{]*\{", source.text):
                body = next((c for o, c in source.bodies if o == struct.end() - 1), None)
                if body and re.search(r"[\w:<>]\s+%s\s*(;|=|\{)" % re.escape(member), source.text[struct.end() : body]):
                    declaring.add(source.path)
        found = []
        for source in self.sources.values():
            if not declaring & self.closure(source.path):
                continue
            for match in re.finditer(r"\.%s\s*=\s*" % re.escape(member), source.text):
                ends = [i for i, d, c in scan(source.text, match.end(), 1) if d < 0 or (d == 0 and c == ",")]
                value = source.text[match.end() : ends[0]] if ends else ""
                found += self.classify(value, source, match.end(), depth + 1)
        return found

    def callers(self, helper):
        """The sources and offsets of the calls that can reach a helper, with their arguments."""
        path, opening, function, params, is_lambda, qualifiers = helper
        if not function:
            return
        home = self.sources[path]
        if is_lambda:
            reach = [home]
        else:
            stem = os.path.splitext(path)[0]
            headers = {p for p in (stem + ".h", path) if p in self.sources}
            if path.endswith(".cpp") and "member" not in qualifiers and stem + ".h" in self.sources:
                if not re.search(r"\b%s\s*\(" % re.escape(function), self.sources[stem + ".h"].text):
                    headers = {path}
            if "override" in qualifiers:
                for other in self.sources.values():
                    if re.search(r"\bvirtual\b[^;{}]*\b%s\s*\(" % re.escape(function), other.text):
                        headers.add(other.path)
            reach = [s for s in self.sources.values() if headers & self.closure(s.path)]
        # Only the class and those derived from it call a member that they keep to themselves.
        hidden = not is_lambda and self.is_hidden(path, function)
        for source in reach:
            for match in re.finditer(r"(?<![\w~])%s\s*\(" % re.escape(function), source.text):
                if hidden and re.search(r"(\.|->)\s*$", source.text[max(0, match.start() - 3) : match.start()]):
                    continue
                # The definition itself.
                between = source.text[match.end() : opening]
                if source is home and match.start() < opening and not re.search(r"[;{}]", between):
                    continue
                given = arguments(source.text, match.end())
                if not required_count(params) <= len(given) <= len(params):
                    continue
                if any(looks_declared(argument) for argument, _ in given):
                    continue
                yield source, given

    def is_hidden(self, path, function):
        """Whether a member function is declared private or protected."""
        header = self.sources.get(os.path.splitext(path)[0] + ".h")
        if not header:
            return False
        declarations = [
            match
            for match in re.finditer(r"(\w+|[>&*])\s+%s\s*\(" % re.escape(function), header.text)
            if match.group(1) not in NOT_FUNCTIONS
        ]
        if not declarations:
            return False
        for declared in declarations:
            access = re.findall(
                r"\b(public|protected|private)\s*:|\b(class|struct)\s+\w+[^;{()]*\{", header.text[: declared.start()]
            )
            if not access or access[-1][0] == "public" or access[-1][1] == "struct":
                return False
        return True

    def resolve(self, helper, index, depth):
        """What the calls of a helper hand it as its argument `index`."""
        token = (helper[0], helper[1], index)
        if token in self.resolved:
            return self.resolved[token]
        if token in self.resolving or depth > DEEPEST:
            return [[DATA]]
        self.resolving.add(token)
        found = []
        for source, given in self.callers(helper):
            argument, at = given[index] if index < len(given) else ("", 0)
            found += self.complete(self.classify(argument, source, at), depth + 1)
        self.resolving.discard(token)
        self.resolved[token] = found
        return found

    def complete(self, shapes, depth=0):
        """The shapes with each helper's argument replaced by what its callers give."""
        done = []
        for shape in shapes:
            parts = []
            for part in shape:
                parts.append(self.resolve(part.function, part.index, depth) if isinstance(part, Param) else [[part]])
            done += product(parts)
        return done


def product(parts):
    shapes = []
    for combination in itertools.product(*parts):
        shapes.append([part for shape in combination for part in shape])
        if len(shapes) >= MOST_SHAPES:
            break
    return shapes


def known_keys(root):
    keys = set()
    folder = os.path.join(root, "content", "texts")
    for name in os.listdir(folder):
        if name.endswith(".texts"):
            with open(os.path.join(folder, name), encoding="utf-8") as file:
                keys.update(KEY.findall(file.read()))
    return keys


def read_sources(root):
    sources = {}
    top = os.path.join(root, "src")
    for directory, _, files in os.walk(top):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8") as file:
                    relative = os.path.relpath(path, top)
                    sources[relative] = Source(relative, file.read())
    return sources


def findings(root):
    """The problems, and each built key with the keys that it may take."""
    keys = known_keys(root)
    finder = Finder(read_sources(root))
    problems, built = {}, {}
    for source in finder.sources.values():
        for call in CALL.finditer(source.text):
            given = arguments(source.text, call.end())
            if not given:
                continue
            argument, at = given[0]
            guarded = finder.is_guarded(argument, source, call.start())
            for shape in finder.complete(finder.classify(argument, source, at)):
                if not any(isinstance(part, Piece) and part.text for part in shape):
                    continue
                optional = guarded or OPTIONAL in shape
                shape = [
                    ANY if part is DATA else part
                    for part in shape
                    if part is ANY or part is DATA or (isinstance(part, Piece) and part.text)
                ]
                pieces = [part for part in shape if isinstance(part, Piece)]
                origin, offset = pieces[0].where
                place = f"src/{origin.path}:{origin.line(offset)}"
                if all(isinstance(part, Piece) for part in shape):
                    key = "".join(part.text for part in shape)
                    if key not in keys and not optional:
                        problems[(place, key)] = f'{place}: the text "{key}" is in no file of content/texts/'
                    continue
                pattern = "".join("*" if part is ANY else part.text for part in shape)
                regex = "".join(".+" if part is ANY else re.escape(part.text) for part in shape)
                taken = sorted(key for key in keys if re.fullmatch(regex, key))
                built[(place, pattern)] = (taken, optional)
    return sorted(problems.values()), built


def main():
    options = argparse.ArgumentParser(description="Checks that every text that the code names exists.")
    options.add_argument("--stamp", help="a file to touch when the check passes")
    options.add_argument("--list", action="store_true", help="print each built key and the keys that it may take")
    arguments_given = options.parse_args()
    problems, built = findings(ROOT)
    for (place, pattern), (taken, optional) in sorted(built.items()):
        if arguments_given.list:
            print(f"{place}: {pattern}{' (if it exists)' if optional else ''} -> {' '.join(taken) or '(none)'}")
        elif not taken and not optional:
            print(f'note: {place}: the key "{pattern}" is built of parts, and no file of content/texts/ holds one')
    report(problems, arguments_given.stamp)


if __name__ == "__main__":
    main()

"""One form for each thing: the forms the volumes do not write, outside the two declaration lines."""
import re

RULE = "conventions"

# (pattern, what to write instead); matched in every text line except the declarations.
FORBIDDEN = [
    (re.compile(r"\bnil\b"), "NULL (nil only inside a Pascal declaration)"),
    (re.compile(r"\b0 \(NULL\)"), "NULL"),
    (re.compile(r"(?<![\w$])\$[0-9A-Fa-f]+\b"), "a hexadecimal number as 0x1A"),
    (re.compile(r"\b[Зз]апис(?:ь|и|ью|ей|ям|ях|ями)\s+T[A-Z]\w*"), "структура NAME (the SDK name)"),
    (re.compile(r"отсч[её]т(?:ом|а|у|е)? от 0\b", re.I), "(отсчёт от нуля)"),
    (re.compile(r"\bконтекст\w* памяти", re.I), "контекст устройства в памяти"),
    (re.compile(r"\bкомбинаци\w* флаг", re.I), "сочетание флагов"),
    (re.compile(r"\bдескриптор\w* защиты", re.I), "дескриптор безопасности"),
    (re.compile(r"активизир\w*", re.I), "активирует"),
    (re.compile(r"собственн\w+ прорисовк\w*", re.I), "рисуемый владельцем"),
    (re.compile(r"\bWideChar\b"), "WCHAR (WideChar only in a Pascal declaration)"),
    (re.compile(r"\bКоординаты(?: [\w-]+){0,4} в экранных координатах"), "Положение ... в экранных координатах"),
    (re.compile(r"\b([A-Za-z_0-9]{2,}) \(\1\)"), "the name once (the same name twice)"),
]

IGNORED_RESULT = re.compile(r"^ (Нет|Значение не возвращается|Не используется)\.( |$)")


def check(volume, report):
    declaration_lines = set()
    for topic in volume.topics:
        if volume.kind == "functions" and len(topic.lines) > 4:
            declaration_lines.update((topic.lines[3][0], topic.lines[4][0]))
        if topic.pascal:
            for p in topic.pascal.params:
                if p.grouped:
                    report.error(volume.path, topic.pascal.no, RULE,
                                 "%s: Pascal parameters one by one ('a: T; b: T'), not grouped ('%s')"
                                 % (topic.name, p.name))
                    break
        if volume.kind == "messages":
            result = topic.section("Возвращаемое значение")
            if result:
                for no, line in result[1]:
                    if IGNORED_RESULT.match(line):
                        report.error(volume.path, no, RULE,
                                     "%s: a message whose result is ignored says 'Значение не используется.'" % topic.name)
    for no, line in enumerate(volume.lines, 1):
        if no in declaration_lines or no <= volume.preamble:
            continue
        for pattern, instead in FORBIDDEN:
            for m in pattern.finditer(line):
                report.error(volume.path, no, RULE, "'%s': write %s" % (m.group(0), instead))
